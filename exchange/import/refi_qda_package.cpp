#include "exchange/import/refi_qda_package.h"

#include "platform/archive/zip_member_device.h"
#include "platform/archive/zip_reader.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct RefiQdaText
{
    Q_DECLARE_TR_FUNCTIONS(RefiQda)
};

// The parts of a path inside the package joined by "/"; '' when a part leaves it or names a drive, or
// when the path is absolute or empty.
QString insidePath(const QString &path)
{
    // Backslashes go first: otherwise "a\..\b" would be one part and pass the test for "..".
    QString cleaned = path;
    cleaned.replace(u'\\', u'/');
    if (cleaned.isEmpty() || cleaned.startsWith(u'/'))
        return {};
    QStringList parts;
    for (const QString &part : cleaned.split(u'/')) {
        // Doubled slashes and "." fall away: "docs//./a.txt" becomes "docs/a.txt".
        if (part.isEmpty() || part == u"."_s)
            continue;
        // A ".." refuses the whole path even where it would stay inside, as in "a/../b"; nothing
        // is resolved.
        if (part == u".."_s || part.contains(u':'))
            return {};
        parts.append(part);
    }
    return parts.join(u'/');
}

} // namespace

RefiQdaPackage::RefiQdaPackage() : m_zip(std::make_unique<ZipReader>())
{
}

RefiQdaPackage::~RefiQdaPackage() = default;

bool RefiQdaPackage::open(const QString &file, QByteArray *projectDocument, QString *error)
{
    projectDocument->clear();
    m_packageSize = QFileInfo(file).size();
    m_fullBudget = std::min(MaxRefiPackageBytes, ExpansionBudget(m_packageSize));
    m_budget = m_fullBudget;
    m_spent = false;
    if (!m_zip->open(file)) {
        if (error)
            *error = m_zip->errorString();
        return false;
    }
    QString member;
    if (m_zip->indexOf(u"project.qde"_s) >= 0) {
        member = u"project.qde"_s;
    } else {
        for (const ZipEntryInfo &entry : m_zip->entries()) {
            if (entry.name.endsWith(u".qde"_s, Qt::CaseInsensitive)) {
                member = entry.name;
                break;
            }
        }
    }
    if (member.isEmpty()) {
        if (error)
            *error = RefiQdaText::tr(".qde file not found!");
        return false;
    }
    QString why;
    if (!ReadZipMember(*m_zip, member, MaxRefiMemberSize, projectDocument, &why)) {
        if (error)
            *error = RefiQdaText::tr("The project document %1 cannot be read: %2").arg(member, why);
        return false;
    }
    m_budget -= projectDocument->size();
    return true;
}

// The stored base has no slash at either end ("data\" becomes "data"), so memberOf() can join it
// with a single "/".
void RefiQdaPackage::setBasePath(const QString &basePath)
{
    // A base path on the disk of the machine that wrote the package leads nowhere in it.
    m_base = insidePath(basePath);
}

QString RefiQdaPackage::memberOf(const QString &path) const
{
    const QString trimmed = path.trimmed();
    static const QString internal = u"internal://"_s;
    static const QString relative = u"relative://"_s;
    if (trimmed.startsWith(internal, Qt::CaseInsensitive)) {
        const QString inside = insidePath(trimmed.mid(internal.size()));
        return inside.isEmpty() ? QString() : u"Sources/"_s + inside;
    }
    if (trimmed.startsWith(relative, Qt::CaseInsensitive)) {
        const QString inside = insidePath(trimmed.mid(relative.size()));
        if (inside.isEmpty())
            return {};
        return m_base.isEmpty() ? inside : m_base + u'/' + inside;
    }
    return {};
}

bool RefiQdaPackage::readSource(const QString &path, QByteArray *data, QString *error)
{
    data->clear();
    const QString member = memberOf(path);
    if (member.isEmpty()) {
        if (error)
            *error = RefiQdaText::tr("the path %1 leads outside the package and was not read").arg(path);
        return false;
    }
    // Tested before the budget, so a missing file is reported as missing even when the budget is
    // spent.
    if (m_zip->indexOf(member) < 0) {
        if (error)
            *error = RefiQdaText::tr("the package holds no file %1").arg(member);
        return false;
    }
    if (m_spent) {
        if (error)
            *error = budgetMessage();
        return false;
    }
    // The cap also tells the two kinds of "too large" apart. When the budget is the smaller limit,
    // a member over it ends all further reading; when MaxRefiMemberSize is the limit, only this
    // member fails and later ones can still be read.
    const qint64 cap = std::min(MaxRefiMemberSize, m_budget);
    QString why;
    ZipError kind = ZipError::None;
    if (!ReadZipMember(*m_zip, member, cap, data, &why, &kind)) {
        // A member larger than what is left of the budget spends it: reading on would only unpack the
        // remainder again for every source that names it.
        m_spent = kind == ZipError::TooLarge && cap < MaxRefiMemberSize;
        if (error)
            *error = m_spent ? budgetMessage() : why;
        return false;
    }
    m_budget -= data->size();
    return true;
}

QString RefiQdaPackage::budgetMessage() const
{
    // Names the full budget, not what is left of it. The package size is rounded up, so 2049 bytes
    // show as 3 KB and a tiny package never as 0 KB.
    return RefiQdaText::tr("The sources of the package unpack to more than %1 MB, more than the program reads from a package of "
              "%2 KB.")
        .arg(m_fullBudget >> 20)
        .arg((m_packageSize + 1023) / 1024);
}
