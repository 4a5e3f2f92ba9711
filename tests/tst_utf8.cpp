// Reading and writing one UTF-8 character: each length at its limits, every kind of
// malformed sequence, a text that ends inside a sequence, and every Unicode character
// written and read back.
#include "Laufzeit/Utf8.h"

#include <QtTest>

#include <string_view>

// The tables check reading and writing separately against bytes written out by hand; the last test
// joins the two over the whole range. Both are needed: a mistake made the same way in reading and
// writing would cancel out in the round trip, but not against the tables.
class TestUtf8 : public QObject {
    Q_OBJECT

private slots:
    void lesen_data();
    void lesen();
    void unicodeZeichen_data();
    void unicodeZeichen();
    void schreiben_data();
    void schreiben();
    void jedesZeichenHinUndZurueck();
};

// The bytes are given in hex. laenge cuts the text short: the bytes after it stay in
// memory, right behind the text's end, but are no part of it, so a read past the end
// shows as a character that should not have been found.
void TestUtf8::lesen_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("laenge");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<uint>("zeichen");
    QTest::addColumn<int>("ende");

    // For valid input the text is the whole byte string. ende is a position in the text, not a
    // length: three bytes read from position 1 end at 4.
    const auto gut = [](const char* name, const char* hex, int start, uint zeichen, int ende) {
        const QByteArray bytes = QByteArray::fromHex(hex);
        QTest::newRow(name) << bytes << start << int(bytes.size()) << true << zeichen << ende;
    };
    // A negative laenge means the whole byte string. The two zeros at the end only fill the
    // columns; lesen does not compare them for invalid input.
    const auto schlecht = [](const char* name, const char* hex, int start = 0, int laenge = -1) {
        const QByteArray bytes = QByteArray::fromHex(hex);
        QTest::newRow(name) << bytes << start << (laenge < 0 ? int(bytes.size()) : laenge) << false
                            << 0u << 0;
    };

    gut("one byte: NUL", "00", 0, 0x00, 1);
    gut("one byte: letter", "41", 0, 0x41, 1);
    gut("one byte: largest", "7f", 0, 0x7F, 1);
    gut("two bytes: smallest", "c280", 0, 0x80, 2);
    // c3 carries the bits 00011 and a4 the bits 100100, together 11100100 = 0xE4.
    gut("two bytes: a umlaut", "c3a4", 0, 0xE4, 2);
    gut("two bytes: largest", "dfbf", 0, 0x7FF, 2);
    gut("three bytes: smallest", "e0a080", 0, 0x800, 3);
    // The bits 0010, 000010 and 101100 join to 0x20AC.
    gut("three bytes: euro sign", "e282ac", 0, 0x20AC, 3);
    // The surrogates D800 to DFFF stand for halves of UTF-16 pairs and are no characters; this row
    // and the next lie directly on either side of them.
    gut("three bytes: just below the surrogates", "ed9fbf", 0, 0xD7FF, 3);
    gut("three bytes: just above the surrogates", "ee8080", 0, 0xE000, 3);
    gut("three bytes: largest", "efbfbf", 0, 0xFFFF, 3);
    gut("four bytes: smallest", "f0908080", 0, 0x10000, 4);
    gut("four bytes: emoji", "f09f9880", 0, 0x1F600, 4);
    gut("four bytes: largest", "f48fbfbf", 0, 0x10FFFF, 4);
    gut("only its own bytes: letter after", "c3a441", 0, 0xE4, 2);
    gut("only its own bytes: continuation byte after", "e282ac80", 0, 0x20AC, 3);
    gut("from the middle of a text", "61e282ac62", 1, 0x20AC, 4);
    gut("the last character of a text", "61f09f9880", 1, 0x1F600, 5);

    schlecht("lone continuation byte", "80");
    schlecht("largest continuation byte", "bf");
    // Reading starts at position 1, on bf; the valid letter before it must not help.
    schlecht("continuation byte after a character", "41bf", 1);
    // UTF-8 ends at four bytes, so the longer forms are refused even when all their continuation
    // bytes are present.
    schlecht("five-byte lead byte", "f888808080");
    schlecht("six-byte lead byte", "fc8480808080");
    schlecht("byte fe", "fe");
    schlecht("byte ff", "ff");
    schlecht("two bytes overlong: NUL", "c080");
    // 00001 and 111111 give 0x7F, which fits in one byte. Everything that starts with c0 or c1 is
    // therefore too long.
    schlecht("two bytes overlong: largest", "c1bf");
    schlecht("three bytes overlong: NUL", "e08080");
    // Gives 0x7FF, which fits in two bytes. After e0 the second byte must be at least a0, as in
    // the smallest valid case above.
    schlecht("three bytes overlong: largest", "e09fbf");
    schlecht("four bytes overlong: NUL", "f0808080");
    // Gives 0xFFFF, which fits in three bytes; after f0 the second byte must be at least 90.
    schlecht("four bytes overlong: largest", "f08fbfbf");
    // Well formed by its bit pattern, but it gives 0xD800. After ed the second byte may be at most
    // 9f.
    schlecht("surrogate: first", "eda080");
    schlecht("surrogate: last", "edbfbf");
    // Gives 0x110000, one more than the largest character; the lead byte f4 itself is allowed, so
    // the second byte decides.
    schlecht("beyond U+10FFFF: first", "f4908080");
    schlecht("beyond U+10FFFF: lead byte f5", "f5808080");
    schlecht("beyond U+10FFFF: lead byte f7", "f7bfbfbf");
    schlecht("two bytes: letter instead of continuation", "c341");
    schlecht("two bytes: lead byte instead of continuation", "c3c3a4");
    // c2 has the same lower six bits as 82, so a reader that masks them without checking the upper
    // two would take this for the euro sign.
    schlecht("three bytes: second byte not continuation", "e2c2ac");
    schlecht("three bytes: third byte not continuation", "e28241");
    schlecht("four bytes: second byte not continuation", "f0419880");
    schlecht("four bytes: third byte not continuation", "f09f4180");
    schlecht("four bytes: last byte not continuation", "f09f9841");

    schlecht("empty text", "");
    schlecht("at the end of the text", "41", 1);
    // Here the start lies behind the end. Length minus position, computed unsigned, would wrap
    // round to a huge number of remaining bytes.
    schlecht("beyond the end of the text", "41", 2);
    schlecht("ends after the character before", "4142", 1, 1);
    schlecht("two bytes cut after one", "c3a4", 0, 1);
    schlecht("three bytes cut after one", "e282ac", 0, 1);
    schlecht("three bytes cut after two", "e282ac", 0, 2);
    schlecht("four bytes cut after one", "f09f9880", 0, 1);
    schlecht("four bytes cut after two", "f09f9880", 0, 2);
    schlecht("four bytes cut after three", "f09f9880", 0, 3);
    // The text is 61 e2 82: only two of the character's three bytes belong to it, although ac
    // follows in memory.
    schlecht("cut in the middle of a text", "61e282ac", 1, 3);
}

void TestUtf8::lesen() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, start);
    QFETCH(int, laenge);
    QFETCH(bool, gueltig);
    QFETCH(uint, zeichen);
    QFETCH(int, ende);

    // The length is passed explicitly: taken from the pointer alone, the text would stop at a NUL
    // byte and would ignore the cut.
    const std::string_view text(bytes.constData(), std::size_t(laenge));
    // Goes in as the place to read from and comes back as the place after the character.
    std::size_t pos = std::size_t(start);
    char32_t gelesen = 0;
    QCOMPARE(utf8ZeichenLesen(text, pos, gelesen), gueltig);
    // For invalid input only the return value is checked; this test sets no rule for what pos and
    // gelesen then hold.
    if (gueltig) {
        QCOMPARE(uint(gelesen), zeichen);
        QCOMPARE(pos, std::size_t(ende));
    }
}

void TestUtf8::unicodeZeichen_data() {
    QTest::addColumn<uint>("zeichen");
    QTest::addColumn<bool>("erwartet");

    QTest::newRow("NUL") << 0x0u << true;
    QTest::newRow("just below the surrogates") << 0xD7FFu << true;
    QTest::newRow("first surrogate") << 0xD800u << false;
    QTest::newRow("last surrogate") << 0xDFFFu << false;
    QTest::newRow("just above the surrogates") << 0xE000u << true;
    QTest::newRow("largest") << 0x10FFFFu << true;
    QTest::newRow("just beyond") << 0x110000u << false;
    // Taken as a signed number this would be -1 and slip under the upper limit.
    QTest::newRow("all bits set") << 0xFFFFFFFFu << false;
}

void TestUtf8::unicodeZeichen() {
    QFETCH(uint, zeichen);
    QFETCH(bool, erwartet);

    QCOMPARE(istUnicodeZeichen(char32_t(zeichen)), erwartet);
}

void TestUtf8::schreiben_data() {
    QTest::addColumn<uint>("zeichen");
    QTest::addColumn<QByteArray>("bytes");

    // NUL is written as one byte like other characters, not as an empty result. The rows after it
    // take the values on both sides of each change of length, such as 7f with one byte and 80 with
    // two.
    QTest::newRow("NUL") << 0x0u << QByteArray::fromHex("00");
    QTest::newRow("largest one-byte") << 0x7Fu << QByteArray::fromHex("7f");
    QTest::newRow("smallest two-byte") << 0x80u << QByteArray::fromHex("c280");
    QTest::newRow("largest two-byte") << 0x7FFu << QByteArray::fromHex("dfbf");
    QTest::newRow("smallest three-byte") << 0x800u << QByteArray::fromHex("e0a080");
    QTest::newRow("euro sign") << 0x20ACu << QByteArray::fromHex("e282ac");
    QTest::newRow("largest three-byte") << 0xFFFFu << QByteArray::fromHex("efbfbf");
    QTest::newRow("smallest four-byte") << 0x10000u << QByteArray::fromHex("f0908080");
    QTest::newRow("emoji") << 0x1F600u << QByteArray::fromHex("f09f9880");
    QTest::newRow("largest four-byte") << 0x10FFFFu << QByteArray::fromHex("f48fbfbf");
}

void TestUtf8::schreiben() {
    QFETCH(uint, zeichen);
    QFETCH(QByteArray, bytes);

    // Four bytes are the longest form. utf8Schreiben is not told the size, so the buffer must
    // always have room for them.
    char puffer[4] = {};
    const std::size_t laenge = utf8Schreiben(char32_t(zeichen), puffer);
    // Only the bytes reported as written are compared, and as hex, so that a failure prints them
    // legibly.
    QCOMPARE(QByteArray(puffer, qsizetype(laenge)).toHex(), bytes.toHex());
}

// Every Unicode character, written and read back: the same character, in the shortest
// form, and reading stops right after it.
void TestUtf8::jedesZeichenHinUndZurueck() {
    // 0x110000 values less the 0x800 surrogates skipped below leave 1,112,064 characters.
    for (char32_t zeichen = 0; zeichen <= 0x10FFFF; ++zeichen) {
        if (!istUnicodeZeichen(zeichen)) {
            continue;
        }
        char puffer[4] = {};
        const std::size_t laenge = utf8Schreiben(zeichen, puffer);
        // The shortest length is worked out here from the value alone, independently of
        // utf8Schreiben: 0x7FF needs two bytes, 0x800 three.
        const std::size_t erwartet = zeichen < 0x80      ? 1
                                     : zeichen < 0x800   ? 2
                                     : zeichen < 0x10000 ? 3
                                                         : 4;
        std::size_t pos = 0;
        char32_t gelesen = 0;
        // The view ends after the reported length, so a length given too short would show up as a
        // cut sequence.
        const bool gelesenOk = utf8ZeichenLesen(std::string_view(puffer, laenge), pos, gelesen);
        // One plain condition keeps the many rounds quick; QFAIL leaves the function at the first
        // character that goes wrong.
        if (laenge != erwartet || !gelesenOk || gelesen != zeichen || pos != laenge) {
            QFAIL(qPrintable(QStringLiteral("U+%1: %2 bytes written, read back %3 as U+%4 "
                                            "ending at %5")
                                 .arg(uint(zeichen), 4, 16, QLatin1Char('0'))
                                 .arg(laenge)
                                 .arg(gelesenOk ? "valid" : "invalid")
                                 .arg(uint(gelesen), 4, 16, QLatin1Char('0'))
                                 .arg(pos)));
        }
    }
}

QTEST_GUILESS_MAIN(TestUtf8)
#include "tst_utf8.moc"
