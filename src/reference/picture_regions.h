// PicturePageMouse: the mouse on the point-reading page: its word regions (click to play
// the sentence, double click for its Chinese, right click or Alt to look the word up, hold
// for word study or fill-in), its background and the page's menu "点读菜单".
#pragma once

#include <Qt>

class Form1;
class MouseRelay;
class QAction;
class QMenu;

class PicturePageMouse
{
public:
    explicit PicturePageMouse(Form1 &main);
    ~PicturePageMouse();
    PicturePageMouse(const PicturePageMouse &) = delete;
    PicturePageMouse &operator=(const PicturePageMouse &) = delete;

    // Connects the regions (those made now and later) and the page itself.
    void wire();

    void PictureClickLabel_MouseDown(int k, Qt::MouseButton button);
    void PictureClickLabel_MouseUp(int k, Qt::MouseButton button);
    void PictureClickLabel_DblClick(int k);
    void Picture2_MouseMove();
    void Picture2_MouseDown(Qt::MouseButton button);

    // The page menu "点读菜单" and its items PictureCurrentIndex(0..11); item 9 is the
    // submenu "学习统计" with lk(0..3).
    QMenu &PictureClikMenu();
    QAction *PictureCurrentIndex(int n);
    void PictureCurrentIndex_Click(int n);

private:
    bool pageIsCurrent() const;

    Form1 &main;
    MouseRelay *m_regions = nullptr;
    MouseRelay *m_page = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_items[12] = {};
};
