// LinkLabels: the click handler of the Label1 links (help texts, covers, exam exit, new passes, engine change).
#pragma once

class Form1;

class LinkLabels
{
public:
    explicit LinkLabels(Form1 &main);
    ~LinkLabels();
    LinkLabels(const LinkLabels &) = delete;
    LinkLabels &operator=(const LinkLabels &) = delete;

    // The click of Label1(Index).
    void Label1_Click(int Index);

private:
    [[maybe_unused]] Form1 &main;
};
