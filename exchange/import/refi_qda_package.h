#pragma once

#include "exchange/import/import_dispatch.h"
#include "exchange/import/import_support.h"

#include <QByteArray>
#include <QString>

#include <memory>

class ZipReader;

// A REFI-QDA project package (".qdpx"): a ZIP holding the project document "project.qde" and the source
// files it names below "Sources". The package is read member by member through the size-capped member
// reader, never unpacked: only the project document and the members its sources and notes name are read, each at
// most MaxRefiMemberSize bytes and all together at most the read budget: ExpansionBudget of the package's
// size, never more than MaxRefiPackageBytes (many sources may name one large member). A source path is read only
// when it leads into the package: "internal://" paths below its "Sources" folder, "relative://" paths
// below the project's base path when that is a path inside the package, else below the package's top.
// Any other path (absolute, "file://", a drive, a part "..") is refused and never read.

inline constexpr qint64 MaxRefiMemberSize = MaxOutsideFileSize;
inline constexpr qint64 MaxRefiPackageBytes = qint64(1) << 30;

class RefiQdaPackage
{
public:
    RefiQdaPackage();
    ~RefiQdaPackage();
    RefiQdaPackage(const RefiQdaPackage &) = delete;
    RefiQdaPackage &operator=(const RefiQdaPackage &) = delete;

    // Opens the package and reads its project document: "project.qde", else the first member whose name
    // ends in ".qde" (case aside). False with the reason: the package cannot be opened, ".qde file not
    // found!", or the document is too large or cannot be read.
    [[nodiscard]] bool open(const QString &file, QByteArray *projectDocument, QString *error);

    // The project's base path, when it is one inside the package: "relative://" paths start there.
    void setBasePath(const QString &basePath);
    // The member a source path names; '' for a path that does not lead into the package.
    QString memberOf(const QString &path) const;
    // Reads the member a source path names. False with the reason for a path that leads outside the
    // package, a member that is missing, damaged or larger than the caps allow.
    // Once the budget is spent, every read fails.
    [[nodiscard]] bool readSource(const QString &path, QByteArray *data, QString *error);
    // Whether the read budget is spent: the import stops, with budgetMessage() as its reason.
    bool budgetSpent() const { return m_spent; }
    QString budgetMessage() const;

private:
    std::unique_ptr<ZipReader> m_zip;
    QString m_base;          // "relative://" paths start here ('' : the package's top)
    qint64 m_budget = MaxRefiPackageBytes;
    qint64 m_fullBudget = MaxRefiPackageBytes;
    qint64 m_packageSize = 0;
    bool m_spent = false;
};
