// The descriptions of the words of a displayed sentence: one line per word
// for the detailed analysis, the descriptions and senses of the readings of
// one word for the tooltip, the dictionary result of the reading at an
// offset and the lexicon readings of the words.
//
// A reading's sense data, when it has some, are its sense text (Mac Roman,
// NUL-ended); null and the value 1 mean no sense. The lexicon gives no
// sense yet, so the recorded readings have none.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/Tooltip.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "base/styled/oSTstream.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"

namespace {

// The form description mode of the corrector.
constexpr int kModeDescription = 11;

bool SansSens(const void* sens)
{
    return sens == nullptr || sens == reinterpret_cast<const void*>(std::uintptr_t{1});
}

// The 8 bytes of a reading's summary that the lexical stage reads: its two
// first words, little-endian.
void OctetsResume(const sInfoMot& info, std::uint8_t octets[8])
{
    // Shifting gives the same byte order on every host: a first word of 0x00400005 becomes 05 00
    // 40 00, and the second word fills bytes 4 to 7.
    for (int m = 0; m < 2; ++m)
        for (int b = 0; b < 4; ++b) octets[m * 4 + b] = static_cast<std::uint8_t>(info.mots[m] >> (8 * b));
}

// One reading of a word: its text, its summary, its sense data and its
// tokens [premier, fin).
struct Lecture {
    std::string texte;
    sInfoMot info;
    // Borrowed pointer, copied from the displayed item; a Lecture never frees it. It may hold
    // either no-sense value, so test it with SansSens before reading text through it.
    const void* sens = nullptr;
    std::int16_t premier = 0;
    std::int16_t fin = 0;
};

// The readings of the word that starts at a token in an analysis: the
// single reading with its corrected text, or each merged reading.
std::vector<Lecture> LecturesDuMot(const Affichage& a, std::int16_t analyse, std::int16_t jeton)
{
    std::vector<Lecture> lectures;
    const Affiche* item = a.DonneAffiche(analyse, jeton);
    // No item at this token gives an empty list, so the callers' loops simply do nothing for that
    // word.
    if (item == nullptr) return lectures;
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    a.DonnePlageMot(jeton, premier, dernier, analyse);
    // A merged word carries its own text and token bounds for each reading, so the range found
    // above serves only the single reading below.
    if (item->EstFusionne()) {
        for (std::int32_t m = 0; m < item->monNbMotsFusionnes; ++m) {
            const sMotAffiche& s = item->mesMots[m];
            lectures.push_back(
                {s.monTexte != nullptr ? s.monTexte : "", s.monInfo, s.maDefinition, s.monPremierJeton, s.monJetonFin});
        }
        return lectures;
    }
    std::int32_t n = 0;
    std::int32_t L = 0;
    std::unique_ptr<char[]> corrige(a.DonneTexteCorrige(analyse, jeton, &n, &L, nullptr, -1, nullptr));
    // The text is built from the length L, and the array is freed by the unique_ptr. The end token
    // is exclusive here although the word range is inclusive: a word on tokens 4 to 6 gives [4,
    // 7).
    lectures.push_back({corrige != nullptr ? std::string(corrige.get(), static_cast<std::size_t>(L)) : std::string(),
                        item->monInfo, item->maDefinition, premier, static_cast<std::int16_t>(dernier + 1)});
    return lectures;
}

// The description of a reading's form; empty without an analyser.
std::string DescriptionForme(Analex* analex, const Lecture& l, Tas& tas)
{
    if (analex == nullptr || l.texte.empty()) return std::string();
    std::uint8_t octets[8];
    OctetsResume(l.info, octets);
    const char* d = analex->DecritLectureCodee(l.texte.c_str(), octets, kModeDescription, &tas, true);
    // The result is copied into a string at once, which lets the callers empty tas after each
    // reading and still use the description.
    return d != nullptr ? std::string(d) : std::string();
}

Analex* AnalyseurDe(const CtrlCorrecteur* correcteur)
{
    return correcteur != nullptr && correcteur->monInterfaceAnalex != nullptr
               ? correcteur->monInterfaceAnalex->DonneAnalex()
               : nullptr;
}

void Ecris(oSTstream& flux, const std::string& texte)
{
    flux.Ecris(texte.c_str());
}

}  // namespace

std::string Affichage::TexteSens(const void* sens)
{
    // Both no-sense values must be caught before the cast: 1 is not null, so a plain null test
    // would let it be read as an address.
    if (SansSens(sens)) return std::string();
    return std::string(static_cast<const char*>(sens));
}

// ---- The words of the sentence

bool Affichage::DecrisMots(oSTstream& flux) const
{
    // A false result does not mean that nothing was written: these first two cases each leave a
    // message in the stream, while the third returns false silently.
    if ((mesEtats & kSansAnalyse) != 0) {
        flux.Ecris("Aucune analyse n’a été trouvée pour cette phrase."_mr);
        return false;
    }
    if (maPhrase == nullptr || !maPhrase->EstAnalysee()) {
        flux.Ecris("L’analyse de cette phrase n’a pas encore été complétée."_mr);
        return false;
    }
    if (maPhrase->EstAnalyseeBis() != 0 || mesAnalysesAffichees == nullptr) return false;
    Analex* analex = AnalyseurDe(monCorrecteur);
    Tas tas(8192, 8192);
    for (std::int16_t t = 0; t < monNbJetons; ++t) {
        // Only a token that starts a word in the current analysis is described, so a word of
        // several tokens gets one entry, not one per token.
        if (!DebuteMot(t, monAnalyseCourante)) continue;
        const Affiche* item = DonneAffiche(monAnalyseCourante, t);
        if (item == nullptr) continue;
        const sCorrectionMot* c = item->DonneCorrection();
        const sChoixMot* choix = mesChoixMots != nullptr ? mesChoixMots[t] : nullptr;
        const bool souligne =
            choix != nullptr && choix->monSouligne != nullptr && choix->monSouligne->DonneSorte() != 0;
        std::string original;
        // The original text is prepared only when the word has a correction, that correction
        // leaves the blanks after the word alone, and its underline has a nonzero kind. Otherwise
        // it stays empty and the bracketed part is left out.
        if (c != nullptr && (c->mesDrapeaux & sCorrectionMot::kBlancsApresDifferent) == 0 && souligne) {
            std::int32_t n = 0;
            // The last token is passed inclusively while monJetonFin is exclusive, hence the minus
            // one: a correction on [4, 7) asks for tokens 4 to 6.
            std::unique_ptr<char[]> texte(DonneTexteJetons(
                c->monPremierJeton, static_cast<std::int16_t>(c->monJetonFin - 1), &n, nullptr, -1, nullptr));
            if (texte != nullptr) original.assign(texte.get(), static_cast<std::size_t>(n));
        }
        bool premiere = true;
        for (const Lecture& l : LecturesDuMot(*this, monAnalyseCourante, t)) {
            flux.Ecris("\r \vG");
            Ecris(flux, l.texte);
            flux.Ecris("\vg");
            // The original belongs to the whole word, so for a merged word it follows the first
            // reading only.
            if (premiere && !original.empty()) {
                flux.Ecris(" \vC1[*");
                Ecris(flux, original);
                flux.Ecris("]\vc");
            }
            premiere = false;
            flux.Ecris("   ");
            Ecris(flux, DescriptionForme(analex, l, tas));
            if (!SansSens(l.sens)) {
                flux.Ecris("\r\tƒ: "_mr);
                Ecris(flux, TexteSens(l.sens));
            }
            flux.Ecris("\r");
            tas.Vide();
        }
    }
    return true;
}

// ---- The senses of a word

std::vector<Affichage::sSensMot> Affichage::CollecteSens(std::int16_t jeton) const
{
    std::vector<sSensMot> entrees;
    // A token outside the sentence gives no entries; past this point jeton can index the per-token
    // arrays.
    if (!EstAffichable() || jeton < 0 || jeton >= monNbJetons) return entrees;
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    DonnePlageMot(jeton, premier, dernier);
    const sChoixMot* choix = mesChoixMots != nullptr ? mesChoixMots[premier] : nullptr;
    Analex* analex = AnalyseurDe(monCorrecteur);
    Tas tas(8192, 8192);
    for (const std::int16_t analyse : DonneAnalysesDuChoix(choix, premier)) {
        // Another analysis may cut the same span differently, so each token of the span is tried
        // as a word start. For a span of 4 to 6, an analysis with words 4 to 5 and 6 contributes
        // both.
        for (std::int16_t t = premier; t <= dernier; ++t) {
            if (!DebuteMot(t, analyse)) continue;
            std::int16_t p = t;
            std::int16_t d = t;
            DonnePlageMot(t, p, d, analyse);
            // A word that reaches beyond the displayed word's span is left out, since its reading
            // would describe other tokens too.
            if (p < premier || d > dernier) continue;
            for (const Lecture& l : LecturesDuMot(*this, analyse, t)) {
                const std::string description = DescriptionForme(analex, l, tas);
                tas.Vide();
                sSensMot* entree = nullptr;
                // Entries are keyed by reading text and keep the order in which they are first
                // met. The pointer taken here goes stale if the vector grows, so it is looked up
                // again for each reading.
                for (sSensMot& e : entrees)
                    if (e.monTexte == l.texte) entree = &e;
                if (entree == nullptr) {
                    entrees.push_back({l.texte, {}});
                    entree = &entrees.back();
                }
                // The value 1 is turned into null, so that two readings without sense compare
                // equal and EcrisPaires need only test for null.
                const void* sens = SansSens(l.sens) ? nullptr : l.sens;
                bool connue = false;
                // Senses are compared by address, not by content: equal texts stored at two
                // addresses stay two pairs.
                for (const auto& [desc, s] : entree->mesPaires) connue = connue || (desc == description && s == sens);
                if (!connue) entree->mesPaires.emplace_back(description, sens);
            }
        }
    }
    return entrees;
}

namespace {

// Writes the pairs of one entry, group by group.
void EcrisPaires(oSTstream& flux, const std::vector<std::pair<std::string, const void*>>& paires)
{
    const std::size_t n = paires.size();
    std::vector<bool> pris(n, false);
    char lettre = 'a';
    const auto ecrisLettre = [&flux](char l) {
        const char texte[4] = {l, ')', ' ', '\0'};
        flux.Ecris(texte);
    };
    bool premierGroupe = true;
    for (std::size_t i = 0; i < n; ++i) {
        if (pris[i]) continue;
        if (!premierGroupe) flux.Ecris("\r\r");
        premierGroupe = false;
        std::vector<std::size_t> groupe{i};
        for (std::size_t j = i + 1; j < n; ++j)
            if (!pris[j] && paires[j].first == paires[i].first) groupe.push_back(j);
        if (groupe.size() > 1) {
            // Pairs that share a description: one line, the senses numbered.
            if (n > groupe.size()) ecrisLettre(lettre);
            Ecris(flux, paires[i].first);
            int numero = 0;
            for (const std::size_t k : groupe) {
                pris[k] = true;
                // The number advances before the null test, so it gives the pair's place in the
                // group, not a count of the senses written.
                ++numero;
                if (paires[k].second == nullptr) continue;
                flux.Ecris("\r\tƒ"_mr);
                flux.Ecris(numero);
                flux.Ecris(": ");
                Ecris(flux, Affichage::TexteSens(paires[k].second));
            }
            ++lettre;
            continue;
        }
        groupe.clear();
        groupe.push_back(i);
        // Pairs without sense must not be grouped on their null, or unrelated descriptions would
        // be joined over a sense line with nothing in it.
        if (paires[i].second != nullptr)
            for (std::size_t j = i + 1; j < n; ++j)
                if (!pris[j] && paires[j].second == paires[i].second) groupe.push_back(j);
        if (groupe.size() == 1) {
            // A lone pair.
            pris[i] = true;
            if (n > 1) ecrisLettre(lettre);
            Ecris(flux, paires[i].first);
            if (paires[i].second != nullptr) {
                flux.Ecris("\r\tƒ: "_mr);
                Ecris(flux, Affichage::TexteSens(paires[i].second));
            }
            ++lettre;
            continue;
        }
        // Pairs that share their sense: each description, then the sense.
        bool premiere = true;
        // Each description takes its own letter here. No test on n is needed, as the group has at
        // least two pairs.
        for (const std::size_t k : groupe) {
            pris[k] = true;
            if (!premiere) flux.Ecris("\r");
            premiere = false;
            ecrisLettre(lettre);
            Ecris(flux, paires[k].first);
            ++lettre;
        }
        flux.Ecris("\r\t\tƒ: "_mr);
        Ecris(flux, Affichage::TexteSens(paires[i].second));
    }
}

}  // namespace

void Affichage::EcrisSensMot(Tooltip* tooltip, std::int16_t jeton) const
{
    if (tooltip == nullptr || !EstAffichable()) return;
    tooltip->Commence();
    oSTstream flux(0);
    // When CollecteSens finds nothing the stream stays empty, and the tooltip is still filled with
    // it.
    EcrisEntreesSens(flux, CollecteSens(jeton));
    tooltip->RemplisBulle(flux, -1);
}

void Affichage::EcrisEntreesSens(oSTstream& flux, const std::vector<sSensMot>& entrees)
{
    bool premiere = true;
    for (const sSensMot& e : entrees) {
        if (!premiere) flux.Ecris("\r\r");
        premiere = false;
        // The reading's text serves as a heading only when there are several to tell apart.
        if (entrees.size() > 1) {
            flux.Ecris("\vG");
            Ecris(flux, e.monTexte);
            flux.Ecris("\vg\r");
        }
        EcrisPaires(flux, e.mesPaires);
    }
}

// ---- Dictionary results and lexicon readings

InterfaceAnalexAbs::MotResultat* Affichage::DonneMotResultat(std::int32_t position, InterfaceAnalex* interface) const
{
    if (interface == nullptr || !EstAffichable() || monNbJetons <= 0) return nullptr;
    // The offset counts in the text, not in the sentence: with maPosition 100 and maLongueur 20,
    // offsets 100 to 119 are accepted.
    if (position < maPosition || position >= maPosition + maLongueur) return nullptr;
    const std::int16_t jeton = DonneJetonAPosition(position);
    // The walk goes word by word, jumping to the token after each word's last, and each word is
    // read in its own analysis from DonneAnalyseDuMot rather than always in the current one.
    for (std::int16_t t = 0; t < monNbJetons;) {
        const std::int16_t analyse = DonneAnalyseDuMot(t, nullptr);
        std::int16_t premier = t;
        std::int16_t dernier = t;
        DonnePlageMot(t, premier, dernier, analyse);
        for (const Lecture& l : LecturesDuMot(*this, analyse, premier)) {
            // Within a merged word this picks the one reading whose tokens hold the offset.
            if (jeton < l.premier || jeton >= l.fin) continue;
            // The lexicon number is stored as a magnitude in the low 22 bits with its sign in bit
            // 22: 0x000005 is 5 and 0x400005 is -5.
            const auto magnitude = static_cast<std::int32_t>(l.info.mots[0] & 0x3FFFFF);
            const std::int32_t numero = (l.info.mots[0] & (1u << 22)) != 0 ? -magnitude : magnitude;
            std::int32_t n = 0;
            std::unique_ptr<char[]> texte(
                DonneTexteJetons(l.premier, static_cast<std::int16_t>(l.fin - 1), &n, nullptr, -1, nullptr));
            // The category is the 8 bits from bit 21 of the second word: 0x00A00000 gives 5.
            const int categorie = static_cast<int>((l.info.mots[1] >> 21) & 0xFF);
            return interface->CreeMotResultatTexte(numero, texte != nullptr ? texte.get() : "", n, categorie);
        }
        t = static_cast<std::int16_t>(dernier + 1);
    }
    return nullptr;
}

// Words are appended to liste, which is neither cleared nor checked for duplicates, so a word that
// occurs twice can be added twice. Only the current analysis is read.
void Affichage::CollecteMotsLexique(std::vector<Mot*>& liste, Analex* analex) const
{
    if (analex == nullptr || !EstAffichable()) return;
    for (std::int16_t t = 0; t < monNbJetons; ++t) {
        if (!DebuteMot(t, monAnalyseCourante)) continue;
        for (const Lecture& l : LecturesDuMot(*this, monAnalyseCourante, t)) {
            if (l.texte.empty()) continue;
            const auto magnitude = static_cast<std::int32_t>(l.info.mots[0] & 0x3FFFFF);
            Analex::ArgumentDonneMot argument;
            // Same sign and magnitude layout as in DonneMotResultat; the two decodings must change
            // together.
            argument.noLexie = (l.info.mots[0] & (1u << 22)) != 0 ? -magnitude : magnitude;
            argument.categorie = static_cast<std::uint16_t>((l.info.mots[1] >> 21) & 0xFF);
            argument.aNoLexie = true;
            Mot* mot = analex->DonneMot(l.texte.c_str(), static_cast<int>(l.texte.size()), 2, &argument, 6, nullptr);
            if (mot != nullptr) liste.push_back(mot);
        }
    }
}
