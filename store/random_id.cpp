/*
 * Draws random ids from one process-wide generator, seeded from the system, and gives today's date
 * as a day number.
 */
#include "store/random_id.h"

#include "platform/rtl/rtl.h"

#include <QDate>

namespace {
QRandomGenerator &generator()
{
    static QRandomGenerator random(QRandomGenerator::system()->generate());
    return random;
}
} // namespace

QRandomGenerator &ProgramRandom()
{
    return generator();
}

void SeedProgramRandom()
{
    generator().seed(QRandomGenerator::system()->generate());
}

void NewRandomId(QString &id)
{
    // Minus one drops the terminating zero, so bounded(62) yields indexes 0 to 61.
    constexpr int alphabetSize = int(std::size(kIdAlphabet)) - 1;
    static_assert(alphabetSize == 62);
    id.resize(10);
    for (int i = 0; i < 10; ++i)
        id[i] = QChar(kIdAlphabet[generator().bounded(alphabetSize)]);
    // Overwrites the first of the ten drawn characters, leaving nine random ones.
    id[0] = u'^';
}

QString NewRandomId()
{
    QString id;
    NewRandomId(id);
    return id;
}

QString TodayNumber()
{
    return QString::number(DateToDayNumber(QDate::currentDate()));
}
