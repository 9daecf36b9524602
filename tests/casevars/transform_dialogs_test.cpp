#include "casevars/forms/new_var_name_box.h"
#include "casevars/forms/string_to_numeric_dlg.h"
#include "casevars/forms/transform_var_dlg.h"

#include "casevars_fixture.h"

#include "store/project/variables.h"

#include "support/scripted_answerer.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using CaseVarsTest::CaseVarsFixture;

namespace {

using TransformDialogs = CaseVarsFixture;

TEST_F(TransformDialogs, OptionsFollowTheKind)
{
    struct Case
    {
        const char *source;
        TransformKind kind;
        bool overwrite;
        bool order;
        bool truncate;
        const char *title;
    };
    const Case cases[] = {
        {"SCORE", TransformKind::RealToInteger, true, false, true, "Transform SCORE into Integer"},
        {"NAME", TransformKind::ToNominal, true, true, false, "Transform NAME into Nominal/Ordinal"},
        {"SEX", TransformKind::NominalToString, true, false, false, "Transform SEX into String"},
        {"SCORE", TransformKind::RealToString, false, false, false, "Transform SCORE into String"},
        {"REGION", TransformKind::IntegerToString, false, false, false, "Transform REGION into String"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        TTransformVarDlg dialog(m_window);
        dialog.Prepare(QString::fromLatin1(c.source), c.kind);
        EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(dialog.isOverwrite->isEnabled(), c.overwrite);
        EXPECT_EQ(dialog.isNew->isChecked(), !c.overwrite);
        EXPECT_EQ(dialog.IsOrderValue->isVisibleTo(&dialog), c.order);
        EXPECT_EQ(dialog.isTruncate->isVisibleTo(&dialog), c.truncate);
        EXPECT_EQ(dialog.OKBtn->isEnabled(), c.overwrite);
    }
}

TEST_F(TransformDialogs, TheNameBoxAndRefusedNames)
{
    TTransformVarDlg dialog(m_window);
    dialog.Prepare(u"SCORE"_s, TransformKind::RealToInteger);
    QTest::keyClicks(dialog.NewVarName, u"12ab-c d_9"_s);
    EXPECT_EQ(dialog.NewVarName->text(), u"ABCD_9"_s);
    EXPECT_TRUE(dialog.isNew->isChecked());
    EXPECT_TRUE(dialog.OKBtn->isEnabled());
    const QStringList fields = DM->Table1.fieldNames();
    for (const auto &[name, message] : {std::pair{u"R3C_N0"_s, u"Invalid variable name"_s},
                                        std::pair{u"SCORE"_s, u"Conflict in variable names"_s}}) {
        ScriptedAnswerer answers;
        dialog.NewVarName->setText(name);
        dialog.OKBtn->click();
        EXPECT_EQ(answers.texts(), QStringList{message});
        EXPECT_EQ(dialog.result(), 0) << "the dialog stays open";
    }
    EXPECT_EQ(DM->Table1.fieldNames(), fields);
}

TEST_F(TransformDialogs, StringToNumericMakesTheNewVariable)
{
    TStringToNumericDlg dialog(m_window, u"NAME"_s);
    EXPECT_TRUE(dialog.isNew->isChecked());
    EXPECT_FALSE(dialog.OKBtn->isEnabled());
    dialog.NewVarName->setText(u"NAME"_s);
    EXPECT_FALSE(dialog.OKBtn->isEnabled()) << "the source's own name";
    dialog.NewVarName->setText(u"AMOUNT"_s);
    dialog.rbFloating->setChecked(true);
    dialog.OKBtn->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const int field = DM->Table1.fieldIndex(u"AMOUNT"_s);
    ASSERT_GE(field, 0);
    EXPECT_EQ(DM->Table1.field(field).kind, FieldKind::Double);
}

} // namespace
