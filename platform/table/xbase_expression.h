#pragma once

#include <QList>
#include <QString>

#include <memory>

// The xBase expressions the program hands the table engine as filters and index keys, with an
// evaluator of our own:
//   field names; strings in '...' or "..."; numbers; TRUE, FALSE, .T., .F.;
//   =, == (equal), <>, != (not equal), <, >, <=, >=, $ (left text contained in right text);
//   + (numbers, or joining texts), - (numbers), unary minus;
//   NOT, !, AND, OR and the dotted .NOT., .AND., .OR.; parentheses;
//   TRIM(s), RTRIM(s), ALLTRIM(s), STR(n[,len[,dec]]), EMPTY(x), ISNULL(x), PADR(s,n[,c]), DTOS(d),
//   TTOC(t[,1]), RECNO(), STOD('yyyymmdd').
// Comparison binds tighter than NOT, NOT tighter than AND, AND tighter than OR. Texts compare exactly
// (trailing blanks are not significant), case-sensitively, in character order. A NULL field makes a
// comparison NULL, which a filter does not pass; NOT, AND and OR follow three-valued logic.

enum class XbaseType { String, Number, Date, DateTime, Logical };

struct XbaseValue
{
    XbaseType type = XbaseType::Logical;
    bool null = false;
    bool blank = false;       // index keys: a NULL field read as its blank value
    QString text;             // String
    double number = 0;        // Number
    qint64 stamp = 0;         // Date: Julian day; DateTime: Julian day * 86400000 + milliseconds; 0 empty
    bool logical = false;     // Logical

    static XbaseValue ofString(const QString &s) { XbaseValue v; v.type = XbaseType::String; v.text = s; return v; }
    static XbaseValue ofNumber(double n) { XbaseValue v; v.type = XbaseType::Number; v.number = n; return v; }
    static XbaseValue ofLogical(bool b) { XbaseValue v; v.type = XbaseType::Logical; v.logical = b; return v; }
    static XbaseValue ofNull(XbaseType t) { XbaseValue v; v.type = t; v.null = true; return v; }
};

// A field as expressions see it.
struct XbaseField
{
    QString name;
    XbaseType type = XbaseType::String;
    int width = 0;            // character fields are padded with blanks to this many bytes
    bool memo = false;        // data in the memo file: EMPTY and ISNULL do not read it
};

// What an expression reads the current record through.
class XbaseRecord
{
public:
    virtual ~XbaseRecord() = default;
    // The field's value: character fields padded to their width, NULL fields with null set.
    virtual XbaseValue fieldValue(int field) const = 0;
    virtual bool fieldIsNull(int field) const = 0;
    // For memo fields: true when the field holds no data.
    virtual bool memoIsEmpty(int field) const = 0;
    // The physical record number.
    virtual int recordNumber() const = 0;
};

class XbaseExpression
{
public:
    XbaseExpression();
    ~XbaseExpression();
    XbaseExpression(XbaseExpression &&) noexcept;
    XbaseExpression &operator=(XbaseExpression &&) noexcept;

    // Reads text against the fields. Returns false with a message saying what and where when the text
    // does not parse, names an unknown field or function, or mixes types an operator cannot take.
    [[nodiscard]] bool compile(const QString &text, const QList<XbaseField> &fields, QString *error);
    bool isValid() const { return m_root != nullptr; }
    QString text() const { return m_text; }
    XbaseType resultType() const;

    // The value on a record. With keyMode a NULL field reads as its blank value, so that index keys of
    // NULL values sort before the others instead of becoming NULL as a whole.
    XbaseValue evaluate(const XbaseRecord &record, bool keyMode = false) const;
    // True when a logical expression is true on the record (NULL and false are not).
    bool isTrue(const XbaseRecord &record) const;

    struct Node;

private:
    std::unique_ptr<Node> m_root;
    QString m_text;
};
