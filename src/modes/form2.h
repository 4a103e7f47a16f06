// Form2: the never-shown window that hosts the popup menus of the study modes.
//
// The fifteen top-level menus are members that read as QMenu pointers, popped up by other
// windows (menu->popup(pos) or menu->exec(pos)). Every entry inside a menu, whether a
// command, a check item, a separator or the entry of a submenu, is a QAction: its caption
// is text(), its visibility isVisible(), and the submenu of an entry is
// entry->menu<QMenu *>(). An action's objectName is its control name ("AutoNextLesson",
// "WordLate(0)" for an element of a control array), its text the caption, which is also
// its accessible name. The entries are made with the window; a menu and its submenus are
// made, and take their entries, the first time the menu is reached (MenuSlot).
//
// The items of an option group draw their check mark as a bullet. A click goes through the
// menu first: a check item has already flipped its mark, and a group item is already the
// one checked item of its group, when the item's click handler runs. The groups are not
// exclusive otherwise: code that sets marks itself (start-up, handlers) checks and clears
// each item with setChecked, and a group may so hold none, one or several marks.
#pragma once

#include "modes/menu_array.h"
#include "modes/menu_slot.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class CommandBar;
class Form1;
class HintKeys;
class KeyFocus;
class KeyShortcuts;
class LinkLabels;
class ModeSwitch;
class QAction;
class QMenu;

class Form2 : public QWidget
{
    Q_OBJECT

public:
    // Builds every menu as designed and runs the set-up (Form_Load). The program folder
    // must be known by then: the set-up reads the notebook names from it.
    explicit Form2(Form1 &main);
    ~Form2() override;

    // The set-up: names the twenty notebook items, then gives the option groups the radio
    // look. Run once, by the constructor.
    void Form_Load();

    // Puts one option item into its group: it is drawn with a bullet, and a click on it
    // leaves it the one checked item of its group. Its caption and check mark are left as
    // they are; a second call for the same item changes nothing.
    void SetMenuRadioStyle(const QString &group, QAction &item);

    // The items of the option group of that name (the control array's name,
    // "SenModeReadSet"), in the order they joined; empty for no group.
    QList<QAction *> radioGroup(const QString &group) const;
    // A click on a menu item, before its handler: an option item becomes the one checked
    // item of its group; other items are left as the click left them.
    void optionClicked(QAction &item);

    // The option-menu reset of the start-up (the main window's mlt): clears the check marks
    // of the next-sentence, read-count, pause (items 0 to 8), spelling-mode and fill-in hint
    // items, then puts every speed menu on "常速".
    void clearOptionChecks();

    // The fifteen top-level menus, in their order (RecordSet first, WordListSet last); each
    // is made on the way, as any use of a menu makes it.
    QList<QMenu *> menus() const;
    // Whether the item is in an option group (drawn with a bullet).
    bool inRadioGroup(const QAction &item) const { return m_groupOf.contains(&item); }

    // --- The top-level menus ---
    MenuSlot RecordSet;          // "跟读对比"
    MenuSlot MiniSet;            // "迷你模式设置"
    MenuSlot BackSet;            // "逆向听写设置"
    MenuSlot OrderSet;           // "句子排序设置"
    MenuSlot RightMenu;          // "右键菜单"
    MenuSlot Yl;                 // "英汉互译设置"
    MenuSlot WriteSet;           // "听写测试设置"
    MenuSlot ClickSet;           // "句子回想设置"
    MenuSlot SenModeSet;         // "句子浏览设置"
    MenuSlot AllModeSet;         // "全文模式设置"
    MenuSlot PenModeSet;         // "自由拼写设置"
    MenuSlot CurrentWordModeSet; // "单词填空设置"
    MenuSlot WordMenu;           // "单词菜单"
    MenuSlot VideoModeSet;       // "视频播放设置"
    MenuSlot WordListSet;        // "单词列表"

    // --- RecordSet "跟读对比" ---
    MenuArray WordLate{"WordLate"};
    QAction *mds = nullptr;
    QAction *WordReadNum = nullptr;
    MenuArray WordReadNumSet{"WordReadNumSet"};
    QAction *WordIntTime = nullptr;
    MenuArray WordIntTimeSet{"WordIntTimeSet"};
    QAction *vju = nullptr;
    QAction *RecordModeRead = nullptr;
    MenuArray RecordModeReadSet{"RecordModeReadSet"};
    QAction *RecordReadTime = nullptr;
    MenuArray RecordReadTimeSet{"RecordReadTimeSet"};
    QAction *mbn = nullptr;
    QAction *RecordPlayRate = nullptr;
    MenuArray RecordSpeedSet{"RecordSpeedSet"};
    QAction *WordToolColor = nullptr;
    MenuArray SelectPlayMode{"SelectPlayMode"};
    MenuArray RecordModeSet{"RecordModeSet"};

    // --- MiniSet "迷你模式设置" ---
    QAction *MiniBack = nullptr;
    QAction *MiniNext = nullptr;
    QAction *MiniPlay = nullptr;
    QAction *qty = nullptr;
    QAction *MiniPause = nullptr;
    QAction *MiniPlayMode = nullptr;
    MenuArray LessonReturnSet{"LessonReturnSet"};
    QAction *uvq = nullptr;
    QAction *MiniModeRead = nullptr;
    MenuArray MiniModeReadSet{"MiniModeReadSet"};
    QAction *MiniReadTime = nullptr;
    MenuArray MiniReadTimeSet{"MiniReadTimeSet"};
    QAction *MiniPlayRate = nullptr;
    MenuArray MiniSpeedSet{"MiniSpeedSet"};
    QAction *tsn = nullptr;
    QAction *MiniChinese = nullptr;
    QAction *MinFont = nullptr;
    MenuArray MiniSize{"MiniSize"};
    MenuArray MiniExit{"MiniExit"};

    // --- BackSet "逆向听写设置" ---
    MenuArray BackWriteModeSet{"BackWriteModeSet"};
    QAction *BackTestCase = nullptr;
    MenuArray BackTestSet{"BackTestSet"};
    QAction *BackCueOrder = nullptr;
    MenuArray BackOrderNum{"BackOrderNum"};
    MenuArray SetBackPass{"SetBackPass"};
    MenuArray SetPass{"SetPass"};
    QAction *BackModeRead = nullptr;
    MenuArray BackModeReadSet{"BackModeReadSet"};
    QAction *BackReadTime = nullptr;
    MenuArray BackReadTimeSet{"BackReadTimeSet"};
    QAction *BackPlayRate = nullptr;
    MenuArray BackSpeedSet{"BackSpeedSet"};
    MenuArray BackSetNum{"BackSetNum"};
    QAction *BackSetChinese = nullptr;

    // --- OrderSet "句子排序设置" ---
    QAction *OrderModeRead = nullptr;
    MenuArray OrderModeReadSet{"OrderModeReadSet"};
    QAction *OrderReadTime = nullptr;
    MenuArray OrderReadTimeSet{"OrderReadTimeSet"};
    QAction *OrderPlayRate = nullptr;
    MenuArray OrderSpeedSet{"OrderSpeedSet"};
    QAction *pbc = nullptr;
    QAction *WordOrderSet = nullptr;
    MenuArray WordOrderTab{"WordOrderTab"};
    QAction *OrderSetChinese = nullptr;
    MenuArray OrderRightSet{"OrderRightSet"}; // (1) "句子完成标准" is hidden
    MenuArray RightNum{"RightNum"};

    // --- RightMenu "右键菜单" ---
    MenuArray PlaySpeedSet{"PlaySpeedSet"};

    // --- Yl "英汉互译设置" ---
    MenuArray RSW{"RSW"};
    QAction *tyh = nullptr;
    QAction *YlPlayRate = nullptr;
    MenuArray YlSpeedSet{"YlSpeedSet"};
    QAction *FaceSel = nullptr;
    MenuArray FaceColor{"FaceColor"};

    // --- WriteSet "听写测试设置" ---
    MenuArray LookWriteModeSet{"LookWriteModeSet"};
    QAction *ModeSelect = nullptr; // "选择拼写方式", hidden
    QAction *WordMode2 = nullptr;
    QAction *WordMode1 = nullptr;
    QAction *ToTestMode = nullptr;
    MenuArray PenStudySet{"PenStudySet"};
    QAction *rvt = nullptr;
    QAction *SetCueOrder = nullptr;
    MenuArray CueOrderNum{"CueOrderNum"};
    QAction *OpenAutoCue = nullptr;
    QAction *CueOption = nullptr;
    QAction *CueChinese = nullptr;
    QAction *CueFrist = nullptr;
    QAction *CueRead = nullptr;
    QAction *CuePron = nullptr;
    QAction *CueWord = nullptr;
    QAction *ms7 = nullptr;
    QAction *WriteSet0 = nullptr;
    MenuArray WriteFraSet{"WriteFraSet"};
    MenuArray WriteSetList{"WriteSetList"};
    QAction *WriteModeRead = nullptr;
    MenuArray WriteModeReadSet{"WriteModeReadSet"};
    QAction *WriteReadTime = nullptr;
    MenuArray WriteReadTimeSet{"WriteReadTimeSet"};
    QAction *WritePlayRate = nullptr;
    MenuArray WriteSpeedSet{"WriteSpeedSet"};
    QAction *WriteReadWord = nullptr;
    MenuArray WriteSetNum{"WriteSetNum"};
    MenuArray FillWordMode{"FillWordMode"};
    QAction *SenSetChinese = nullptr;

    // --- ClickSet "句子回想设置" ---
    QAction *ClickModeRead = nullptr;
    MenuArray ClickModeReadSet{"ClickModeReadSet"};
    QAction *ClickReadTime = nullptr;
    MenuArray ClickReadTimeSet{"ClickReadTimeSet"};
    QAction *ClickPlayRate = nullptr;
    MenuArray ClickSpeedSet{"ClickSpeedSet"};
    MenuArray CurrentClickMode{"CurrentClickMode"};
    MenuArray ClickModeNum{"ClickModeNum"};
    QAction *ClickSetChinese = nullptr;
    QAction *CueWordLevel = nullptr;
    QAction *CueWordPlay = nullptr;
    QAction *SetReadInt = nullptr;
    MenuArray CueReadInt{"CueReadInt"};

    // --- SenModeSet "句子浏览设置" ---
    QAction *SenModeRead = nullptr;
    MenuArray SenModeReadSet{"SenModeReadSet"};
    QAction *SenReadTime = nullptr;
    MenuArray SenReadTimeSet{"SenReadTimeSet"};
    QAction *SenPlayRate = nullptr;
    MenuArray SenSpeedSet{"SenSpeedSet"};
    QAction *SenModeChinese = nullptr;
    QAction *CopySen = nullptr;
    QAction *SetPlayMode = nullptr;
    MenuArray SenReadSet{"SenReadSet"};
    QAction *SenRecordMain = nullptr;
    MenuArray SenRecSet{"SenRecSet"};
    QAction *AutoNextLesson = nullptr;

    // --- AllModeSet "全文模式设置" ---
    MenuArray TextStyle{"TextStyle"}; // (0), (1), separator (3)
    QAction *tsw = nullptr;
    MenuArray nlf{"nlf"};
    QAction *wmd = nullptr;
    MenuArray ShowTextMode{"ShowTextMode"}; // (0), (1), separator (3)
    QAction *SetKeySen = nullptr;
    int KeySenTipCount = 0; // uses of the key-sentence items in this run (SetKeySen, WordSetSen)
    // Either key-sentence item: sets or cancels sentence f as a key sentence, as its
    // caption says, and tells the shortcut at the first use.
    void toggleKeySentence(const QAction *item);
    MenuArray ymk{"ymk"};
    MenuArray KeySenMode{"KeySenMode"};
    QAction *ToNote = nullptr;
    QAction *SelectNote = nullptr;
    MenuArray CurrentNoteIndex{"CurrentNoteIndex"}; // the twenty notebooks
    MenuArray irk{"irk"};                           // (0) to (3) and (7) to (20)
    QAction *SetBackColor = nullptr;
    MenuArray BackColorSet{"BackColorSet"};
    QAction *ShowNumForm = nullptr;
    QAction *ShowIndex = nullptr;
    QAction *AllModeFont = nullptr;
    MenuArray AllFontSize{"AllFontSize"};
    QAction *SenModeFont = nullptr;
    MenuArray SenSize{"SenSize"};
    MenuArray LessonOrder{"LessonOrder"};
    QAction *WordStudyMode = nullptr;
    MenuArray WordPoint{"WordPoint"};
    QAction *CloseWordList = nullptr;
    MenuArray LessonFace{"LessonFace"};
    MenuArray OpenWin{"OpenWin"};
    QAction *AllModeRead = nullptr;
    MenuArray AllModeReadSet{"AllModeReadSet"};
    QAction *AllReadTime = nullptr;
    MenuArray AllReadTimeSet{"AllReadTimeSet"};
    QAction *PlayRate = nullptr;
    MenuArray AllSpeedSet{"AllSpeedSet"};
    MenuArray bjk{"bjk"}; // (1) to (10)
    MenuArray ReadEnd{"ReadEnd"};
    MenuArray ytg{"ytg"}; // (4) "辅助功能", separator (5)
    MenuArray HelpTool{"HelpTool"};
    MenuArray SenEdit{"SenEdit"};
    MenuArray TwoSen{"TwoSen"};
    MenuArray WordGroupSet{"WordGroupSet"};
    QAction *SelfBook = nullptr;
    MenuArray ytm{"ytm"}; // (6) to (13)

    // --- PenModeSet "自由拼写设置" ---
    MenuArray PenWriteModeSet{"PenWriteModeSet"};
    QAction *ModeSelect2 = nullptr; // "选择拼写方式", hidden
    QAction *PenMode2 = nullptr;
    QAction *PenMode1 = nullptr;
    QAction *PenModeRead = nullptr;
    MenuArray PenModeReadSet{"PenModeReadSet"};
    QAction *PenReadTime = nullptr;
    MenuArray PenReadTimeSet{"PenReadTimeSet"};
    QAction *PenPlayRate = nullptr;
    MenuArray PenSpeedSet{"PenSpeedSet"};
    QAction *SetEnglishText = nullptr;
    QAction *SetChineseText = nullptr;

    // --- CurrentWordModeSet "单词填空设置" ---
    QAction *ModeCue = nullptr;
    QAction *CurrentWordChinese = nullptr;
    QAction *CurrentWordFrist = nullptr;
    QAction *CurrentWordRead = nullptr;
    QAction *CurrentWordPron = nullptr;
    QAction *CurrentWordEnglish = nullptr;
    QAction *CurrentWordPlayRate = nullptr;
    MenuArray CurrentWordSpeedSet{"CurrentWordSpeedSet"};
    QAction *ReadAfterWrite = nullptr;
    QAction *ReadWordSen = nullptr;
    QAction *GetChinese = nullptr;
    MenuArray SetTheWord{"SetTheWord"};
    MenuArray SetTheMode{"SetTheMode"};
    MenuArray SetTheFill{"SetTheFill"};

    // --- WordMenu "单词菜单" ---
    MenuArray WordAction{"WordAction"};
    QAction *CutThisWord = nullptr;
    QAction *EditWord = nullptr;
    MenuArray EditSet{"EditSet"}; // (3) "修改语音" is hidden
    QAction *WebWord = nullptr;
    MenuArray WebFindWord{"WebFindWord"};
    MenuArray WordDic{"WordDic"};
    QAction *rmn = nullptr;
    QAction *WordSetSen = nullptr;
    QAction *WordSetNote = nullptr;
    QAction *WordSetAll = nullptr;

    // --- VideoModeSet "视频播放设置" ---
    QAction *VideoSetEnglish = nullptr;
    QAction *VideoSetChinese = nullptr;
    MenuArray htm{"htm"}; // (1) mirrors AutoNextLesson
    QAction *AllScreen = nullptr;
    QAction *VideoFont = nullptr;
    MenuArray VideoSize{"VideoSize"};
    QAction *VideoPlayRate = nullptr;
    MenuArray VideoSpeedSet{"VideoSpeedSet"};

    // --- WordListSet "单词列表" ---
    QAction *ListAddWord = nullptr;
    QAction *ListDelWord = nullptr;
    QAction *smu = nullptr;
    QAction *ToRecordMode = nullptr;
    QAction *LookThisSen = nullptr; // hidden
    QAction *ListToWrite = nullptr;
    QAction *LookWordFind = nullptr;
    QAction *CutListWord = nullptr;
    MenuArray WebListWord{"WebListWord"};
    MenuArray ClickListWord{"ClickListWord"};

    // --- Click handlers: one per item, one per control array (with the item's index) ---
    // RecordSet
    void WordLate_Click(int Index);
    void WordReadNumSet_Click(int Index);
    void WordIntTimeSet_Click(int Index);
    void RecordModeReadSet_Click(int Index);
    void RecordReadTimeSet_Click(int Index);
    void RecordSpeedSet_Click(int Index);
    void WordToolColor_Click();
    void SelectPlayMode_Click(int Index);
    void RecordModeSet_Click(int Index);
    // MiniSet
    void MiniBack_Click();
    void MiniNext_Click();
    void MiniPlay_Click();
    void MiniPause_Click();
    void LessonReturnSet_Click(int Index);
    void MiniModeReadSet_Click(int Index);
    void MiniReadTimeSet_Click(int Index);
    void MiniSpeedSet_Click(int Index);
    void MiniChinese_Click();
    void MiniSize_Click(int Index);
    void MiniExit_Click(int Index);
    // BackSet
    void BackWriteModeSet_Click(int Index);
    void BackTestSet_Click(int Index);
    void BackOrderNum_Click(int Index);
    void SetBackPass_Click(int Index);
    void SetPass_Click(int Index);
    void BackModeReadSet_Click(int Index);
    void BackReadTimeSet_Click(int Index);
    void BackSpeedSet_Click(int Index);
    void BackSetNum_Click(int Index);
    void BackSetChinese_Click();
    // OrderSet
    void OrderModeReadSet_Click(int Index);
    void OrderReadTimeSet_Click(int Index);
    void OrderSpeedSet_Click(int Index);
    void WordOrderTab_Click(int Index);
    void OrderSetChinese_Click();
    void OrderRightSet_Click(int Index);
    void RightNum_Click(int Index);
    // RightMenu
    void PlaySpeedSet_Click(int Index);
    // Yl
    void RSW_Click(int Index);
    void YlSpeedSet_Click(int Index);
    void FaceColor_Click(int Index);
    // WriteSet
    void LookWriteModeSet_Click(int Index);
    void WordMode2_Click();
    void WordMode1_Click();
    void PenStudySet_Click(int Index);
    void CueOrderNum_Click(int Index);
    void OpenAutoCue_Click();
    void CueChinese_Click();
    void CueFrist_Click();
    void CueRead_Click();
    void CuePron_Click();
    void CueWord_Click();
    void WriteFraSet_Click(int Index);
    void WriteSetList_Click(int Index);
    void WriteModeReadSet_Click(int Index);
    void WriteReadTimeSet_Click(int Index);
    void WriteSpeedSet_Click(int Index);
    void WriteReadWord_Click();
    void WriteSetNum_Click(int Index);
    void FillWordMode_Click(int Index);
    void SenSetChinese_Click();
    // ClickSet
    void ClickModeReadSet_Click(int Index);
    void ClickReadTimeSet_Click(int Index);
    void ClickSpeedSet_Click(int Index);
    void CurrentClickMode_Click(int Index);
    void ClickModeNum_Click(int Index);
    void ClickSetChinese_Click();
    void CueWordLevel_Click();
    void CueWordPlay_Click();
    void CueReadInt_Click(int Index);
    // SenModeSet
    void SenModeReadSet_Click(int Index);
    void SenReadTimeSet_Click(int Index);
    void SenSpeedSet_Click(int Index);
    void SenModeChinese_Click();
    void CopySen_Click();
    void SenReadSet_Click(int Index);
    void SenRecSet_Click(int Index);
    void AutoNextLesson_Click();
    // AllModeSet
    void TextStyle_Click(int Index);
    void nlf_Click(int Index);
    void ShowTextMode_Click(int Index);
    void SetKeySen_Click();
    void ymk_Click(int Index);
    void KeySenMode_Click(int Index);
    void ToNote_Click();
    void CurrentNoteIndex_Click(int Index);
    void irk_Click(int Index);
    void BackColorSet_Click(int Index);
    void ShowNumForm_Click();
    void ShowIndex_Click();
    void AllFontSize_Click(int Index);
    void SenSize_Click(int Index);
    // The word-browse card restacked and the copies of the sentence fonts made again.
    void ndm();
    void LessonOrder_Click(int Index);
    void WordPoint_Click(int Index);
    void CloseWordList_Click();
    void LessonFace_Click(int Index);
    void OpenWin_Click(int Index);
    void AllModeReadSet_Click(int Index);
    void AllReadTimeSet_Click(int Index);
    void AllSpeedSet_Click(int Index);
    void bjk_Click(int Index);
    void ReadEnd_Click(int Index);
    void HelpTool_Click(int Index);
    void SenEdit_Click(int Index);
    void TwoSen_Click(int Index);
    void WordGroupSet_Click(int Index);
    void ytm_Click(int Index);
    // PenModeSet
    void PenWriteModeSet_Click(int Index);
    // Row `row` of the three variant selectors checked and the other two unchecked in each.
    void checkWriteModeRow(int row);
    // The dictation variant of row WriteModeChoice of the three selectors: its panel, tab,
    // study mode and WriteMode.
    void WriteModeLoad();
    int WriteModeChoice = 0; // row of the variant selectors chosen last
    void PenMode2_Click();
    void PenMode1_Click();
    void PenModeReadSet_Click(int Index);
    void PenReadTimeSet_Click(int Index);
    void PenSpeedSet_Click(int Index);
    void SetEnglishText_Click();
    void SetChineseText_Click();
    // CurrentWordModeSet
    void CurrentWordChinese_Click();
    void CurrentWordFrist_Click();
    void CurrentWordRead_Click();
    void CurrentWordPron_Click();
    void CurrentWordEnglish_Click();
    void CurrentWordSpeedSet_Click(int Index);
    void ReadAfterWrite_Click();
    void ReadWordSen_Click();
    void GetChinese_Click();
    void SetTheWord_Click(int Index);
    void SetTheMode_Click(int Index);
    void SetTheFill_Click(int Index);
    // WordMenu
    void WordAction_Click(int Index);
    void CutThisWord_Click();
    void EditSet_Click(int Index);
    void WebFindWord_Click(int Index);
    void WordDic_Click(int Index);
    void WordSetSen_Click();
    void WordSetNote_Click();
    void WordSetAll_Click();
    // VideoModeSet
    void VideoSetEnglish_Click();
    void VideoSetChinese_Click();
    void htm_Click(int Index);
    void AllScreen_Click();
    void VideoSize_Click(int Index);
    void VideoSpeedSet_Click(int Index);
    // WordListSet
    void ListAddWord_Click();
    void ListDelWord_Click();
    void ToRecordMode_Click();
    void LookThisSen_Click();
    void ListToWrite_Click();
    void LookWordFind_Click();
    void CutListWord_Click();
    void WebListWord_Click(int Index);
    void ClickListWord_Click(int Index);

    // Study-mode procedures of the main window as the deferred actions call them; they do
    // nothing until the mode switch exists.
    void SetFoc();         // focus to the input control of the current mode: focus().SetFoc()
    void ModeSelectProc(); // Form1.ModeSelect: forwards to modeSwitch().ModeSelect()
    // The study-mode switch and the mode tabs of the main window, made with this window.
    ModeSwitch &modeSwitch();
    // The main window's keys, hint keys, command buttons, link labels and focus, made with
    // this window.
    KeyShortcuts &keys() { return *m_keys; }
    HintKeys &hints() { return *m_hints; }
    CommandBar &commandBar() { return *m_commandBar; }
    LinkLabels &links() { return *m_links; }
    KeyFocus &focus() { return *m_focus; }
    void IntoWordMode(); // Form1.IntoWordMode: forwards to modeSwitch().IntoWordMode()
    void IntoRecord();   // Form1.IntoRecord: forwards to modeSwitch().IntoRecord()
    // The practice (wpt, hst) and test (wpk, hsk) switches of the two scored dictations,
    // from WriteSet (wpt, wpk) and from BackSet (hst, hsk) (exercises/dictation_test_mode.cpp).
    void wpt();
    void wpk();
    void hst();
    void hsk();

private:
    // The menus as designed, one group per file.
    void buildStudyMenus();    // RecordSet to SenModeSet
    void buildFullTextMenu();  // AllModeSet
    void buildOtherMenus();    // PenModeSet to WordListSet
    std::unique_ptr<ModeSwitch> m_modeSwitch;
    std::unique_ptr<KeyShortcuts> m_keys;
    std::unique_ptr<HintKeys> m_hints;
    std::unique_ptr<CommandBar> m_commandBar;
    std::unique_ptr<LinkLabels> m_links;
    std::unique_ptr<KeyFocus> m_focus;

    void nameNotebooks();
    void applyRadioLook();

    Form1 &main;
    QHash<QString, QList<QAction *>> m_radioGroups;
    QHash<const QAction *, QString> m_groupOf; // the group of each option item
};
