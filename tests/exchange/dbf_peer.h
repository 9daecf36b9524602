#pragma once

#include "exchange_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The case table an import made, read by python3-dbfread, compared cell by cell with what an outside reader
// (openpyxl, xlrd, LibreOffice's CSV, mdb-export, pandas) reads from the source. Both sides are brought
// to one text each (numbers to 15 significant digits, dates yyyy-mm-dd, date-and-times yyyy-mm-dd
// hh:mm:ss, a date-and-time at midnight as its date, times hh:mm:ss, truth values True/False, texts
// without blanks around them, nothing as ''), so that a number kept as text compares with the number.
namespace DbfPeer {

using namespace Qt::StringLiterals;

// What the comparison script defines before the source's own script: norm(), our_rows(dbf) (the fields
// after the case id) and compare(source_rows, dbf), which prints the result.
inline const QString Common = uR"(
import sys, json, datetime, decimal
from dbfread import DBF

def norm(v):
    if v is None:
        return ''
    if isinstance(v, bool):
        return 'True' if v else 'False'
    if isinstance(v, (int, float, decimal.Decimal)):
        f = float(v)
        if f != f:
            return ''
        return '%.15g' % f
    if isinstance(v, datetime.datetime):
        if v.hour == 0 and v.minute == 0 and v.second == 0 and v.microsecond == 0:
            return v.date().isoformat()
        return v.strftime('%Y-%m-%d %H:%M:%S')
    if isinstance(v, datetime.date):
        return v.isoformat()
    if isinstance(v, datetime.time):
        return v.strftime('%H:%M:%S')
    if isinstance(v, datetime.timedelta):
        s = int(round(v.total_seconds()))
        return '%02d:%02d:%02d' % (s // 3600, s // 60 % 60, s % 60)
    if isinstance(v, bytes):
        v = v.decode('utf-8')
    return str(v).replace('\r\n', '\n').strip()

def our_rows(dbf):
    table = DBF(dbf, encoding='utf-8', char_decode_errors='strict', ignore_missing_memofile=True)
    nullable = [f.name for f in table.fields if f.reserved1 & 2 and f.name != '_NullFlags']
    names = [f.name for f in table.fields if f.name not in ('_NullFlags', 'R3C_N0')]
    rows = []
    for record in table:
        flags = int.from_bytes(record.get('_NullFlags', b''), 'little')
        for bit, name in enumerate(nullable):
            if flags >> bit & 1:
                record[name] = None
        rows.append([record[n] for n in names])
    return names, rows

# A reader that prints numbers rounded (readstat: six decimals) sets the difference it may leave.
TOLERANCE = 0

def same(a, b):
    if norm(a) == norm(b):
        return True
    if TOLERANCE and isinstance(a, (int, float)) and isinstance(b, (int, float)) and not isinstance(a, bool):
        return abs(float(a) - float(b)) <= TOLERANCE * max(1.0, abs(float(a)))
    return False

def compare(source, dbf):
    names, ours = our_rows(dbf)
    mismatches = []
    cells = 0
    if len(source) != len(ours):
        mismatches.append('rows: source %d, ours %d' % (len(source), len(ours)))
    for r, (want, got) in enumerate(zip(source, ours)):
        want = list(want) + [None] * (len(got) - len(want))
        if len(want) != len(got) and any(norm(x) for x in want[len(got):]):
            mismatches.append('row %d: source %d cells, ours %d' % (r + 1, len(want), len(got)))
        for c, (a, b) in enumerate(zip(want, got)):
            cells += 1
            if not same(a, b):
                mismatches.append('row %d %s: source %r, ours %r' % (r + 1, names[c], norm(a), norm(b)))
    print(json.dumps({'cells': cells, 'fields': names, 'mismatches': mismatches[:40]}))
)"_s;

struct Result
{
    QString skip;
    int cells = 0;
    QStringList fields;
    QStringList mismatches;
};

// Runs Common followed by script (which ends by calling compare) with the arguments.
inline Result Compare(const QString &script, const QStringList &arguments)
{
    Result result;
    const Peer peer = runPeer(ExchangeTest::Python, QStringList{u"-c"_s, Common + script} + arguments);
    if (!peer.ran) {
        result.skip = u"no /usr/bin/python3"_s;
        return result;
    }
    for (const char *module : {"dbfread", "openpyxl", "xlrd", "pandas"}) {
        if (peer.out.contains("No module named '" + QByteArray(module) + "'")) {
            result.skip = u"the Python module %1 is not installed"_s.arg(QString::fromLatin1(module));
            return result;
        }
    }
    QByteArray line;
    for (const QByteArray &each : peer.out.split('\n')) {
        if (each.startsWith('{'))
            line = each;
    }
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    if (peer.exitCode != 0 || object.isEmpty()) {
        result.mismatches << u"the comparison failed: "_s + QString::fromUtf8(peer.out);
        return result;
    }
    result.cells = object.value(u"cells"_s).toInt();
    for (const QJsonValue &field : object.value(u"fields"_s).toArray())
        result.fields << field.toString();
    for (const QJsonValue &mismatch : object.value(u"mismatches"_s).toArray())
        result.mismatches << mismatch.toString();
    return result;
}

} // namespace DbfPeer
