/*
 * Maps an RTF text's charset and code page settings to code page numbers, and turns raw bytes into
 * characters through them. A font's charset gives a number, or falls back to the document's, which
 * a header word sets. The decoder takes either number and builds a Qt decoder for it when first
 * needed.
 */
#include "platform/richtext/rtf_tokenizer.h"

#include "platform/rtl/codepage.h"

#include <QStringDecoder>

namespace {

QByteArray EncodingName(int codepage)
{
    switch (codepage) {
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 10000: return "macintosh";
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 1361: return "JOHAB";
    // Code page 1251 gives "windows-1251"; a number that Qt knows no encoding for shows up later
    // as an invalid decoder.
    default: return "windows-" + QByteArray::number(codepage);
    }
}

} // namespace

int RtfCodepageOfCharset(int charset, int documentCodepage)
{
    switch (charset) {
    case 2: return RtfSymbolCodepage;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return documentCodepage;
    }
}

int RtfDocumentCodepage(const RtfWord &word)
{
    if (word.name == "ansicpg")
        return word.parameter > 0 ? word.parameter : 0;
    if (word.name == "ansi")
        return 1252;
    if (word.name == "mac")
        return 10000;
    if (word.name == "pc")
        return 437;
    if (word.name == "pca")
        return 850;
    return 0;
}

// Defined here because destroying the map's decoders needs the complete QStringDecoder, which the
// header only declares.
RtfTextDecoder::RtfTextDecoder() = default;
RtfTextDecoder::~RtfTextDecoder() = default;

QString RtfTextDecoder::decode(QByteArrayView bytes, int codepage)
{
    // Zero, which RtfDocumentCodepage gives for no usable setting, also reads as Windows-1252.
    if (codepage == 1252 || codepage <= 0 || codepage == RtfSymbolCodepage) {
        QString text = DecodeWindows1252(bytes.toByteArray());
        if (codepage == RtfSymbolCodepage)
            text.replace(QChar(0x00B7), QChar(0x2022));   // the Symbol font's bullet
        return text;
    }
    auto found = m_decoders.find(codepage);
    if (found == m_decoders.end()) {
        // Stateless: no lead byte is carried over to the next call, so both bytes of a double-byte
        // character must come in one call.
        auto decoder = std::make_unique<QStringDecoder>(EncodingName(codepage).constData(),
                                                        QStringDecoder::Flag::Stateless);
        if (!decoder->isValid())
            decoder.reset();
        // A null entry is stored too, so an unsupported code page is tried only once.
        found = m_decoders.emplace(codepage, std::move(decoder)).first;
    }
    if (!found->second)
        return DecodeWindows1252(bytes.toByteArray());
    return found->second->decode(bytes);
}
