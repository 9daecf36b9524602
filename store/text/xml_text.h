#pragma once

#include <QString>

// String routines the XML, Triple-S and exchange importers use on whole-file texts.

// Unescapes character references ("&#N;", "&#xH;") and the entities &apos; &quot; &gt; &lt; &amp; in
// one pass, so that nothing is unescaped twice; then every "<br/>" becomes CR LF. References below 256
// read as Windows-1252 characters; a reference that is not a number, names no character or is never
// closed by ";" stays as it stands and sets *ok to false when ok is given.
QString XmlUnescape(const QString &s, bool *ok = nullptr);
// Removes from s the text from the first startTag through the first endTag after it, both included, and
// returns it; '' (s unchanged) when either is missing.
QString CutBetweenTags(QString &s, const QString &startTag, const QString &endTag);
// Returns the unescaped content of the first element name ("<name>" ... "</name>") and removes the
// element from s; '' (s unchanged) when either tag is missing.
QString TakeElementText(QString &s, const QString &name);
// Returns a space and the unescaped text after the first "<name " or "<name>" up to the first " />", or
// up to "</name>" when that comes first, and removes the element through that end from s; '' (s
// unchanged) when there is no opening or no end.
QString TakeElementAttrs(QString &s, const QString &name);
// Returns the value of the first attribute ' name="value"' (not unescaped) and removes name, "=" and
// the quoted value from s (the blank in front stays); '' when there is none.
QString TakeAttribute(QString &s, const QString &name);
