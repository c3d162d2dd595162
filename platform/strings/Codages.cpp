#include "platform/strings/Codages.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include <unicode/ucnv.h>
#include <unicode/utf16.h>

namespace plat {

namespace {

constexpr int kNbMonoOctet = 6;

int IndexMonoOctet(Codage codage)
{
    switch (codage) {
        case Codage::MacRoman: return 0;
        case Codage::ISOLatin1: return 1;
        case Codage::ISOLatin9: return 2;
        case Codage::WindowsLatin1: return 3;
        case Codage::DOSLatin1: return 4;
        case Codage::ASCII: return 5;
        default: return -1;
    }
}

const char* NomConvertisseur(Codage codage)
{
    switch (codage) {
        case Codage::MacRoman: return "macintosh";
        case Codage::ISOLatin1: return "ISO-8859-1";
        case Codage::ISOLatin9: return "ISO-8859-15";
        case Codage::WindowsLatin1: return "windows-1252";
        case Codage::DOSLatin1: return "ibm-850";
        case Codage::ASCII: return "US-ASCII";
        default: return nullptr;
    }
}

struct Fermeture {
    void operator()(UConverter* c) const { ucnv_close(c); }
};

std::unique_ptr<TableMonoOctet> ConstruisTable(Codage codage)
{
    UErrorCode err = U_ZERO_ERROR;
    std::unique_ptr<UConverter, Fermeture> conv(ucnv_open(NomConvertisseur(codage), &err));
    if (U_FAILURE(err)) throw std::runtime_error(std::string("ICU converter missing: ") + NomConvertisseur(codage));
    ucnv_setToUCallBack(conv.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
    ucnv_setFromUCallBack(conv.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);

    auto table = std::make_unique<TableMonoOctet>();
    for (int b = 0; b < 256; ++b) {
        const char octet = static_cast<char>(b);
        UniChar u[4];
        err = U_ZERO_ERROR;
        const int32_t n = ucnv_toUChars(conv.get(), u, 4, &octet, 1, &err);
        table->versUnicode[b] = (U_SUCCESS(err) && n == 1) ? u[0] : TableMonoOctet::kNonDefini;
    }
    for (int c = 0; c < 65536; ++c) {
        table->depuisUnicode[c] = 0;
        if (c == 0 || U16_IS_SURROGATE(c)) continue;
        const UniChar u = static_cast<UniChar>(c);
        char octets[4];
        err = U_ZERO_ERROR;
        const int32_t n = ucnv_fromUChars(conv.get(), octets, 4, &u, 1, &err);
        if (U_SUCCESS(err) && n == 1) table->depuisUnicode[c] = static_cast<std::uint8_t>(octets[0]);
    }

    if (codage == Codage::WindowsLatin1) {
        // Code page 1252 leaves these five bytes undefined; ICU passes them
        // through as C1 controls. Treat them as undefined both ways.
        for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
            table->depuisUnicode[table->versUnicode[b]] = 0;
            table->versUnicode[b] = TableMonoOctet::kNonDefini;
        }
    }
    if (codage == Codage::MacRoman) {
        // Mac OS Roman since 8.5: 0xDB is the euro sign and 0xF0 the Apple
        // logo (private use U+F8FF). Enforced whatever the ICU data says.
        for (auto [octet, unite] : {std::pair<int, UniChar>{0xDB, 0x20AC}, {0xF0, 0xF8FF}}) {
            const UniChar ancien = table->versUnicode[octet];
            if (ancien != TableMonoOctet::kNonDefini && table->depuisUnicode[ancien] == octet)
                table->depuisUnicode[ancien] = 0;
            table->versUnicode[octet] = unite;
            table->depuisUnicode[unite] = static_cast<std::uint8_t>(octet);
        }
    }
    return table;
}

std::once_flag sDrapeaux[kNbMonoOctet];
std::unique_ptr<TableMonoOctet> sTables[kNbMonoOctet];

}  // namespace

bool EstMonoOctet(Codage codage)
{
    return IndexMonoOctet(codage) >= 0;
}

const TableMonoOctet& DonneTableMonoOctet(Codage codage)
{
    const int i = IndexMonoOctet(codage);
    if (i < 0) throw std::invalid_argument("plat::DonneTableMonoOctet: not a single-byte encoding");
    std::call_once(sDrapeaux[i], [&] { sTables[i] = ConstruisTable(codage); });
    return *sTables[i];
}

}  // namespace plat
