/*
 * Turns the compiled lexicon into one packed word per drawable lexeme, the class bits joined to
 * the lexeme number, and leaves the file layout to bdx::TableHasard. Construis gathers what
 * Classes needs from the compiler and takes the numbers from the emitter, so
 * EmetteurLexique::Emets must have run first: until then no lexeme has a key and the table gets no
 * entries. Classes depends on its arguments alone.
 */
#include "engine/lexicon/generateur/EcrivainTableHasard.h"

#include <algorithm>

#include "base/io/TableHasard.h"
#include "engine/lexicon/generateur/CompilateurLexique.h"
#include "engine/lexicon/generateur/EmetteurLexique.h"

namespace {

constexpr int16_t kTraitNomsFamille = 1726;
constexpr int16_t kTraitPrenoms = 1783;
constexpr std::uint16_t kSensPays = 1560;
constexpr std::uint16_t kSensRegions = 1811;
constexpr std::uint16_t kSensIles = 1647;
constexpr std::uint16_t kSensLocalites = 1524;

bool EstMotPlein(int16_t categorie)
{
    return categorie == 45 || categorie == 51 || categorie == 151;
}

}  // namespace

std::uint32_t EcrivainTableHasard::Classes(int16_t categorie, int16_t trait, const std::vector<std::uint16_t>& sens,
                                           std::uint8_t frequence, bool avecFrequences)
{
    using T = bdx::TableHasard;
    // A code counts whether it stands as the trait of meaning or among the senses, for names and
    // places alike.
    const auto a = [&](std::uint16_t code) {
        return trait == static_cast<int16_t>(code) || std::find(sens.begin(), sens.end(), code) != sens.end();
    };
    std::uint32_t bits = 0;
    if (a(kTraitNomsFamille)) bits |= T::BitClasse(0);
    if (a(kTraitPrenoms)) bits |= T::BitClasse(1);
    if (a(kSensPays)) bits |= T::BitClasse(2);
    if (a(kSensRegions) || a(kSensIles)) bits |= T::BitClasse(3);
    if (a(kSensLocalites)) bits |= T::BitClasse(4) | T::BitClasse(5);
    if (EstMotPlein(categorie)) {
        // With word frequencies, class 0 or 25 gives bit 6, 26 to 40 give neither bit, and 41
        // gives bit 7. Without them a 0 says nothing about rarity and sets no bit.
        if ((frequence >= kClasseRareMin && frequence <= kClasseRareMax) || (frequence == 0 && avecFrequences))
            bits |= T::BitClasse(6);
        if (frequence >= kClasseCouranteMin) bits |= T::BitClasse(7);
    }
    return bits;
}

void EcrivainTableHasard::Construis(const CompilateurLexique& compilateur, const EmetteurLexique& emetteur,
                                    RapportTableHasard& rapport)
{
    rapport = RapportTableHasard();
    const auto& classes = compilateur.DonneClasses();
    const bool avecFrequences = compilateur.DonneFrequences() != nullptr;
    std::vector<std::uint32_t> entrees;
    for (const auto& [cle, lx] : compilateur.DonneSource().DonneLexemes()) {
        const int cleLexeme = emetteur.DonneCle(&lx);
        const int32_t no = cleLexeme < 0 ? -1 : emetteur.DonneEcrivain().DonneNoLexie(cleLexeme);
        // The number shares its 32 bits with the class bits, so one above kMaxLexie would run into
        // them; such a lexeme is left out silently, as is one without a key or a positive number.
        if (no <= 0 || static_cast<std::uint32_t>(no) > bdx::TableHasard::kMaxLexie) continue;
        std::vector<std::uint16_t> sens;
        for (const SememeSource& s : lx.sememes) sens.push_back(s.code);
        const auto c = classes.find(&lx);
        // A lexeme missing from the class map is passed as class 0, which makes a noun, adjective
        // or verb rare when frequencies exist.
        const std::uint32_t bits =
            Classes(lx.categorie, lx.trait, sens, c == classes.end() ? 0 : c->second, avecFrequences);
        if (bits == 0) continue;
        entrees.push_back(bits | static_cast<std::uint32_t>(no));
    }
    maTable = bdx::TableHasard::Ecris(std::move(entrees));
    // The report's figures are read back from the finished bytes, so they count what a reader of
    // the table finds.
    bdx::TableHasard relue;
    relue.Lis(maTable.data(), maTable.size());
    rapport.entrees = static_cast<long>(relue.DonneNbEntrees());
    for (int k = 0; k < bdx::TableHasard::kNbClasses; ++k)
        rapport.parClasse[static_cast<std::size_t>(k)] = static_cast<long>(relue.DonneNbDeClasse(k));
    rapport.taille = maTable.size();
    rapport.ecrit = true;
}
