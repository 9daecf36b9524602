// The reader of the program's own XML projects: every coding of a text property starts and ends inside its
// content, and the field names made of the property names are valid and unique.

#include "fuzz_support.h"

#include "exchange/import/xml_project.h"

#include <QSet>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    XmlProject project;
    QString error;
    if (!ReadXmlProject(FuzzBytes(data, size), project, &error)) {
        if (error.isEmpty() || !project.units.isEmpty())
            std::abort();
        return 0;
    }
    for (const QList<XmlProperty> &unit : std::as_const(project.units)) {
        for (const XmlProperty &property : unit) {
            for (const XmlCoding &coding : property.codings) {
                if (coding.start < 0 || coding.start > property.content.size()
                    || (coding.end >= 0 && (coding.end < coding.start || coding.end > property.content.size())))
                    std::abort();
            }
        }
    }
    QStringList properties;
    for (const XmlPropertyDef &definition : std::as_const(project.structure))
        properties << definition.name;
    const QStringList names = XmlFieldNames(properties);
    QSet<QString> seen;
    for (const QString &name : names) {
        if (name.isEmpty() || name.size() > 10 || name.at(0) < u'A' || name.at(0) > u'Z' || seen.contains(name))
            std::abort();
        seen.insert(name);
    }
    return 0;
}
