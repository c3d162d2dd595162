#include "platform/strings/Codages.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <unicode/ucnv.h>
#include <unicode/uset.h>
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
    // The units the converter may write a byte for (those of its round
    // trips and fallbacks, U+0000 and the surrogates left out; all of the
    // plane when it cannot say), converted in one pass that skips the units
    // the encoding cannot hold: each byte written comes with the index of
    // its unit. A single-byte encoding writes one byte a unit it holds and
    // keeps no state from one unit to the next, so the pass gives each unit
    // the byte it gives alone. (Each unit of the plane converted alone took
    // about 600 instructions, 40 M for the table, most of the check
    // program's start-up; each unit skipped, about 350.)
    std::fill(std::begin(table->depuisUnicode), std::end(table->depuisUnicode), std::uint8_t{0});
    std::vector<UniChar> unites;
    unites.reserve(65536);
    const auto ajoute = [&](UChar32 debut, UChar32 fin) {
        for (UChar32 c = std::max<UChar32>(debut, 1); c <= std::min<UChar32>(fin, 0xFFFF); ++c)
            if (!U16_IS_SURROGATE(c)) unites.push_back(static_cast<UniChar>(c));
    };
    {
        std::unique_ptr<USet, void (*)(USet*)> ensemble(uset_openEmpty(), uset_close);
        err = U_ZERO_ERROR;
        ucnv_getUnicodeSet(conv.get(), ensemble.get(), UCNV_ROUNDTRIP_AND_FALLBACK_SET, &err);
        const int32_t nbPlages = U_SUCCESS(err) ? uset_getItemCount(ensemble.get()) : -1;
        for (int32_t i = 0; i < nbPlages && U_SUCCESS(err); ++i) {
            UChar32 debut = 0, fin = 0;
            // A range, or a string (length > 0) that no unit is.
            if (uset_getItem(ensemble.get(), i, &debut, &fin, nullptr, 0, &err) == 0) ajoute(debut, fin);
        }
        if (nbPlages < 0 || U_FAILURE(err)) {
            unites.clear();
            ajoute(1, 0xFFFF);
        }
    }
    err = U_ZERO_ERROR;
    ucnv_setFromUCallBack(conv.get(), UCNV_FROM_U_CALLBACK_SKIP, nullptr, nullptr, nullptr, &err);
    if (U_FAILURE(err)) throw std::runtime_error(std::string("ICU converter unusable: ") + NomConvertisseur(codage));
    ucnv_resetFromUnicode(conv.get());
    std::vector<char> octets(unites.size() + 16);
    std::vector<int32_t> indices(octets.size());
    char* sortie = octets.data();
    const UChar* source = unites.data();
    err = U_ZERO_ERROR;
    ucnv_fromUnicode(conv.get(), &sortie, octets.data() + octets.size(), &source, unites.data() + unites.size(),
                     indices.data(), true, &err);
    if (U_FAILURE(err)) throw std::runtime_error(std::string("ICU converter unusable: ") + NomConvertisseur(codage));
    const std::size_t nb = static_cast<std::size_t>(sortie - octets.data());
    for (std::size_t k = 0; k < nb; ++k) {
        const int32_t i = indices[k];
        // A unit that gave more than one byte is not held (none does in
        // these encodings).
        const bool seul = (k == 0 || indices[k - 1] != i) && (k + 1 == nb || indices[k + 1] != i);
        if (i >= 0 && seul)
            table->depuisUnicode[unites[static_cast<std::size_t>(i)]] = static_cast<std::uint8_t>(octets[k]);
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
