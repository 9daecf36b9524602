#pragma once

#include <QString>

// Links between codings, kept in the side database's Link table: one row per linked coding, keyed by the
// case id (RecordID) and the coding id (BookmarkID, at most 12 characters), with the link's text
// (Context). The operations are the data module's (TDM::AppendLink, RemoveLink, GetLink,
// RetrieveCaseLinks, RecoverMissingLinks); a case's links reach the main window as lines
// "<BookmarkID> TAB <Context>".

// The widest coding id the Link table keeps.
inline constexpr int LinkIdWidth = 12;

// The coding id of a coding-mark name: the text after the first "%" up to the first Marker::BrokenBar,
// or the 12 characters after the "%" when the name has none; '' for a name without "%".
QString CodingIdOfMark(const QString &markName);
// A line of a case's link list.
QString LinkListLine(const QString &bookmarkId, const QString &context);
