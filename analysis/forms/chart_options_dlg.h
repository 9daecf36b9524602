#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TBarChartDlg;
class TColorCombo;

// "Chart options": the value axis' limits and grid, the titles and their fonts, the 3D view and the bars'
// width, depth, style, gradient and outline of the chart window's chart. Every change acts at once.
// "Advanced chart editing" ends the dialog with AdvancedEditing.
class TChartOptions3 : public QDialog
{
    Q_OBJECT
public:
    TChartOptions3(TBarChartDlg *chart, QWidget *parent = nullptr);

    // The result of "Advanced chart editing": the chart window then opens the chart editor.
    static constexpr int AdvancedEditing = 8;

    // Fills the controls from the chart.
    void SetChartConfig();
    // Asks for a font starting from font; the font dialog unless replaced (tests answer without a window).
    std::function<std::optional<QFont>(const QFont &font)> chooseFont;

    QTabWidget *Pager = nullptr;
    QLineEdit *MinX = nullptr;
    QLineEdit *MaxX = nullptr;
    QLineEdit *GapX = nullptr;
    QCheckBox *VertGrid = nullptr;
    QComboBox *GridStyleX = nullptr;
    QRadioButton *TopRadio = nullptr;
    QRadioButton *BottomRadio = nullptr;
    QRadioButton *LeftRadio = nullptr;
    QRadioButton *RightRadio = nullptr;
    QPlainTextEdit *TopTitle = nullptr;
    QPlainTextEdit *BottomTitle = nullptr;
    QPlainTextEdit *LeftTitle = nullptr;
    QPlainTextEdit *RightTitle = nullptr;
    QToolButton *SB1 = nullptr;
    QToolButton *SB2 = nullptr;
    QToolButton *SB3 = nullptr;
    QToolButton *SB4 = nullptr;
    QCheckBox *isOrthogonal = nullptr;
    QSpinBox *Zoom3D = nullptr;
    QSpinBox *Pct3D = nullptr;
    QSpinBox *Perspective3D = nullptr;
    QLabel *PerspectiveLabel = nullptr;
    QCheckBox *Dark3D = nullptr;
    QSpinBox *BarWidth = nullptr;
    QLabel *BarWidthLabel = nullptr;
    QSpinBox *BarDepth = nullptr;
    QLabel *BarDepthLabel = nullptr;
    QComboBox *StyleList = nullptr;
    QComboBox *GradientList = nullptr;
    QCheckBox *isOutline = nullptr;
    TColorCombo *OutlineColor = nullptr;
    QPushButton *SpeedButton1 = nullptr;   // "Advanced chart editing"

private:
    void ApplyChartConfig();
    void apply3D();
    void applyStyle();
    void showTitle();
    void chooseTitleFont(int which);

    TBarChartDlg *m_chart = nullptr;
    bool m_horizontal = false;
    bool m_round = false;
    bool m_busy = false;
};
