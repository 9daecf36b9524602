/*
 * Keeps one replaceable conversion function and forwards requests to it, answering with a failure
 * while none is installed.
 */
#include "store/office_documents.h"

#include <QCoreApplication>

namespace {

struct OfficeDocumentsText
{
    Q_DECLARE_TR_FUNCTIONS(OfficeDocuments)
};

OfficeDocumentConverter &installedConverter()
{
    // Created on first use, so registration works whatever the order of static initialisation.
    static OfficeDocumentConverter converter;
    return converter;
}

} // namespace

void SetOfficeDocumentConverter(OfficeDocumentConverter converter)
{
    installedConverter() = std::move(converter);
}

OfficeConversionOutcome ConvertOfficeDocument(const QString &source, const QString &target)
{
    // Called through a reference, so the converter must not be replaced while it runs.
    if (const OfficeDocumentConverter &converter = installedConverter())
        return converter(source, target);
    OfficeConversionOutcome outcome;
    outcome.error = OfficeDocumentsText::tr("No word processor is available to convert the file.");
    return outcome;
}
