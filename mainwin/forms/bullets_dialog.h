#pragma once

#include <QDialog>
#include <QTextListFormat>

#include <optional>

class QListWidget;
class QSpinBox;

// "Bullets": makes the selected paragraphs a bulleted or numbered list, or plain paragraphs again.
class BulletsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BulletsDialog(QWidget *parent = nullptr);

    // The style shown; nothing for "None".
    void setStyle(std::optional<QTextListFormat::Style> style, int level);
    std::optional<QTextListFormat::Style> style() const;
    int level() const;

    QListWidget *StyleList = nullptr;   // "None", then the bullets and the numberings
    QSpinBox *Level = nullptr;          // the indent level, 1 the first
};
