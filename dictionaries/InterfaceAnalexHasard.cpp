// The random words of the random-word table (Zaduzodu.hasard): draws by
// class, among the frequent words, weighted, and by the window's kinds;
// a word of the etymology data drawn at random, and the counts of a
// word's etymology and history.
#include <memory>
#include <string>

#include "base/io/TableHasard.h"
#include "dictionaries/DicoDiacro.h"
#include "dictionaries/DicoHistorique.h"
#include "dictionaries/EnregistrementsDiacro.h"
#include "dictionaries/HasardDicos.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/ServicesArticlesDico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/words/Mot.h"

namespace {

using MotResultat = InterfaceAnalex::MotResultat;

// Whether a lexeme record has a reading: a lexeme number and a text.
bool ALecture(const MotResultat& r)
{
    return r.noMot > 0 && r.mot[0] != '\0';
}

// The categories of the frequent random words: adverbs, nouns, adjectives,
// verbs.
bool EstCategorieHasard(int c)
{
    return c == 35 || c == 45 || c == 51 || c == 151;
}

}  // namespace

// The table is read at the first call and then kept, even when reading failed: a file put in place
// later is not seen by this object.
const bdx::TableHasard& InterfaceAnalex::DonneTableHasard()
{
    if (!maTableHasard) {
        maTableHasard = std::make_unique<bdx::TableHasard>();
        // A missing or damaged table stays empty: no draw of a class then
        // gives a word.
        maTableHasard->LisFichier(DonneDossierLexique() + "/" + bdx::TableHasard::kNomFichier);
    }
    return *maTableHasard;
}

// Replaces the table object, so a reference obtained earlier from DonneTableHasard must not be
// used after this call.
void InterfaceAnalex::MetsTableHasard(const bdx::TableHasard& table)
{
    maTableHasard = std::make_unique<bdx::TableHasard>(table);
}

// Has the definitions written only to count them, and asks for at least two. Without installed
// services the answer is false for every word.
bool InterfaceAnalex::ADefinitionsSuffisantes(MotResultat& resultat)
{
    ServicesArticlesDico* services = ServicesArticlesDico::DonneInstalles();
    if (services == nullptr || !ALecture(resultat)) return false;
    int nb = 0;
    services->EcrisDefinitions(*this, resultat, UniChaine(resultat.mot, UniChaine::kCodageMacRoman), false, &nb);
    return nb >= 2;
}

bool InterfaceAnalex::ADefinitionsPourHasard(MotResultat& resultat)
{
    // The category is tested first because it is cheap, while the second test writes out
    // definitions.
    return EstCategorieHasard(resultat.noCateg) && ADefinitionsSuffisantes(resultat);
}

// The limit of 41 is also the one MotAuHasardFrequent applies to its draws.
bool InterfaceAnalex::EstMotFrequentAvecDefinitions(MotResultat& resultat)
{
    return DonneFrequence(resultat) >= 41 && ADefinitionsPourHasard(resultat);
}

bool InterfaceAnalex::MotAuHasardDeClasses(int k1, int k2, std::unique_ptr<MotResultat>& sortie, PlageFrequence plage)
{
    return DonneMotAuHasardParClasses({k1, k2}, sortie, plage);
}

// Draws table entries at random until one fits a wanted class, the frequency range and the
// definitions test. `sortie` is set on success alone; after kTiragesMax tries it is left as it
// was.
bool InterfaceAnalex::DonneMotAuHasardParClasses(const std::vector<int>& classes, std::unique_ptr<MotResultat>& sortie,
                                                 PlageFrequence plage)
{
    // The classes are joined as bits, so a repeated class changes nothing. Numbers out of range
    // are dropped, and a mask left at 0 ends in a refusal.
    std::uint32_t masque = 0;
    for (const int k : classes)
        if (k >= 0 && k < bdx::TableHasard::kNbClasses) masque |= bdx::TableHasard::BitClasse(k);
    const bdx::TableHasard& table = DonneTableHasard();
    const std::size_t n = table.DonneNbEntrees();
    // The empty table must be refused before the loop, which divides by n.
    if (masque == 0 || n == 0 || DonneAnalex() == nullptr) return false;
    for (int tirage = 0; tirage < kTiragesMax; ++tirage) {
        const std::uint32_t e = table.DonneEntree(HasardDicos::Tire() % n);
        // An entry of another class still uses up a try, so a rare class can end without a word.
        if ((e & masque) == 0) continue;
        const auto numero = static_cast<std::int32_t>(bdx::TableHasard::Lexie(e));
        std::unique_ptr<MotResultat> r(CreeMotResultat(numero, 0, nullptr, 4));
        // A headword the lookup does not read back as this lexeme keeps
        // its text and the lexeme number, without reading (frequency -1).
        if (r == nullptr || r->mot[0] == '\0') continue;
        // False when the lookup came back with another lexeme. Its frequency would be that
        // lexeme's, so -1 is tested against the range instead.
        const bool propre = r->noMot == numero;
        if (!plage.Contient(propre ? DonneFrequence(*r) : -1)) continue;
        // Until the definitions file defines words, asking for definitions
        // would refuse every draw: after enough refusals they are dropped.
        if (tirage < kRefusAvantSansDefinitions && (!propre || !ADefinitionsSuffisantes(*r))) continue;
        if (!propre) {
            // No reading of the lexeme (or a reading of the same text that
            // is another lexeme's): the record holds its text and number.
            r->leMot = nullptr;
            r->noMot = numero;
            r->freq = -1;
        }
        sortie = std::move(r);
        return true;
    }
    return false;
}

bool InterfaceAnalex::MotAuHasardDeClasse(int k, std::unique_ptr<MotResultat>& sortie, PlageFrequence plage)
{
    return MotAuHasardDeClasses(k, k, sortie, plage);
}

// Draws over lexeme numbers, not table entries, and keeps words of the four usual categories with
// a frequency of at least 41, even when the range asked for goes lower.
bool InterfaceAnalex::MotAuHasardFrequent(std::unique_ptr<MotResultat>& sortie, PlageFrequence plage)
{
    if (DonneAnalex() == nullptr) return false;
    const bdx::TableHasard& table = DonneTableHasard();
    const std::uint32_t borne = static_cast<std::uint32_t>(maBorneLexies > 0 ? maBorneLexies : kBorneLexiesHasard);
    for (int tirage = 0; tirage < kTiragesMax; ++tirage) {
        // Gives 0 to borne - 1; 0 is refused by the next test, and the bound itself is never
        // drawn.
        const std::uint32_t numero = HasardDicos::Tire() % borne;
        // A word the class draws give (classes 0 to 6) is left to them; the
        // common words (class 7) are this draw's too.
        if (numero == 0 ||
            (table.Cherche(numero) & ~(bdx::TableHasard::kMasqueLexie | bdx::TableHasard::BitClasse(7))) != 0)
            continue;
        std::unique_ptr<MotResultat> r(CreeMotResultat(static_cast<std::int32_t>(numero), 0, nullptr, 4));
        if (r == nullptr || !ALecture(*r)) continue;
        const int frequence = DonneFrequence(*r);
        if (!plage.Contient(frequence) || frequence < 41) continue;
        if (!EstCategorieHasard(r->noCateg)) continue;
        // Counts every earlier try, whatever refused it, so the definitions test lapses after a
        // fixed number of draws.
        if (tirage < kRefusAvantSansDefinitions && !ADefinitionsSuffisantes(*r)) continue;
        sortie = std::move(r);
        return true;
    }
    return false;
}

// Cuts [0, 1) into eight consecutive parts: the frequent words, then classes 0 to 6. With every
// weight at 0.125 and a draw of 0.3, 0.175 remains after the first part and 0.05 after class 0, so
// class 1 is chosen. If that draw finds nothing, no other part is tried.
bool InterfaceAnalex::MotAuHasardPondere(std::unique_ptr<MotResultat>& sortie, const std::array<PoidsHasard, 8>& poids)
{
    // r in [0, 1) from 24 random bits.
    float reste = static_cast<float>(HasardDicos::Tire() >> 8) / static_cast<float>(1u << 24);
    if (reste < poids[0].probabilite) return MotAuHasardFrequent(sortie, poids[0].plage);
    reste -= poids[0].probabilite;
    for (int i = 0; i < 7; ++i) {
        const PoidsHasard& p = poids[static_cast<std::size_t>(i) + 1];
        if (p.probabilite > reste) return MotAuHasardDeClasse(i, sortie, p.plage);
        reste -= p.probabilite;
    }
    // Reached when the weights sum to less than 1 and the draw falls beyond them.
    return false;
}

// The caller owns the record returned and must delete it. Null means an unknown kind or a draw
// without a word.
InterfaceAnalex::MotResultat* InterfaceAnalex::DonneMotResultatAuHasard(int sorte)
{
    std::unique_ptr<MotResultat> r;
    bool trouve = false;
    switch (sorte) {
        case 0: {
            std::array<PoidsHasard, 8> poids;
            // Eight times 0.125 is exactly 1 in binary, so one part is always chosen.
            for (PoidsHasard& p : poids) p.probabilite = 0.125f;
            trouve = MotAuHasardPondere(r, poids);
            break;
        }
        case 1: trouve = MotAuHasardDeClasses(0, 1, r); break;
        case 2: trouve = MotAuHasardDeClasses(4, 5, r); break;
        case 3: trouve = MotAuHasardDeClasses(2, 3, r); break;
        case 4: trouve = MotAuHasardDeClasse(6, r); break;
        default: return nullptr;
    }
    return trouve ? r.release() : nullptr;
}

UniChaine InterfaceAnalex::DonneMotAuHasard(int sorte)
{
    const std::unique_ptr<MotResultat> r(DonneMotResultatAuHasard(sorte));
    if (r == nullptr) return {};
    return UniChaine(r->mot, UniChaine::kCodageMacRoman);
}

// Tries up to kTiragesEtymologie numbers and takes the first one that has a reading, without any
// test of frequency, class or definitions.
bool InterfaceAnalex::MotAuHasardEtymologie(std::unique_ptr<MotResultat>& sortie, DicoDiacro& etymologies)
{
    if (DonneAnalex() == nullptr) return false;
    for (int essai = 0; essai < kTiragesEtymologie; ++essai) {
        const std::int32_t numero = etymologies.DonneMotAuHasard();
        if (numero <= 0) continue;
        std::unique_ptr<MotResultat> r(CreeMotResultat(numero, 0, nullptr, 4));
        if (r == nullptr || !ALecture(*r)) continue;
        sortie = std::move(r);
        return true;
    }
    return false;
}

bool InterfaceAnalex::MotAuHasardEtymologie(std::unique_ptr<MotResultat>& sortie)
{
    return MotAuHasardEtymologie(sortie, DonneDicoDiacro());
}

// Number under which the word's history is looked up: the lexeme linked by trait 45 when there is
// one, otherwise the word's own. 0 means no word.
std::int32_t InterfaceAnalex::DonneNoHistorique(MotResultat& resultat)
{
    ValideMotResultat(resultat);
    if (resultat.leMot == nullptr) return 0;
    char tampon[Mot::kTailleTamponTexte] = {};
    const std::int32_t lie = resultat.leMot->DonneNoLexieDeTrait45(tampon, sizeof tampon);
    return lie != 0 ? lie : resultat.leMot->DonneNoLexie();
}

// Works with two numbers: etymologies go by noMot, the history by DonneNoHistorique. Two
// etymologies and centuries with 3 and 4 attestations give historique 7 and total 9. Each output
// may be null.
void InterfaceAnalex::DonneNombresHistoire(MotResultat& resultat, unsigned* total, unsigned* historique,
                                           int* etymologie, DicoDiacro& etymologies, DicoHistorique& histoire)
{
    if (total != nullptr) *total = 0;
    if (historique != nullptr) *historique = 0;
    if (etymologie != nullptr) *etymologie = 0;
    const std::int32_t numero = DonneNoHistorique(resultat);
    if (numero == 0 || resultat.noMot <= 0) return;
    const unsigned n = etymologies.DonneNbEtymologies(resultat.noMot);
    if (etymologie != nullptr) *etymologie = static_cast<int>(n);
    if (total != nullptr) *total = n;
    // A word without etymology gets no history count either, even if the history data knows it.
    if (n == 0) return;
    DicoHistorique::Historique h;
    if (!histoire.DonneHistorique(numero, &h)) return;
    unsigned attestations = 0;
    for (unsigned long i = 0; i < h.siecles.DonneTaille(); ++i)
        attestations += static_cast<unsigned>(h.siecles[i].attestations.DonneTaille());
    if (historique != nullptr) *historique = attestations;
    if (total != nullptr) *total += attestations;
}

void InterfaceAnalex::DonneNombresHistoire(MotResultat& resultat, unsigned* total, unsigned* historique,
                                           int* etymologie)
{
    DonneNombresHistoire(resultat, total, historique, etymologie, DonneDicoDiacro(), DonneDicoHistorique());
}

// Without a reading the list is left as the caller passed it, not emptied.
void InterfaceAnalex::DonneEtymologie(MotResultat& resultat, bdx::ListeT<diacro::Etymologie>& sortie,
                                      DicoDiacro& etymologies)
{
    ValideMotResultat(resultat);
    if (resultat.leMot == nullptr || resultat.noMot <= 0) return;
    etymologies.DonneEtymologies(DonneAnalex(), resultat.noMot, sortie);
}

void InterfaceAnalex::DonneEtymologie(MotResultat& resultat, bdx::ListeT<diacro::Etymologie>& sortie)
{
    DonneEtymologie(resultat, sortie, DonneDicoDiacro());
}

// Demands that no homograph exceed a frequency of 30: values of 12 and 35 give false. The
// definitions test comes first, before the list of homographs is made.
bool InterfaceAnalex::EstMotRarePourHasard(MotResultat& resultat)
{
    if (!ADefinitionsPourHasard(resultat)) return false;
    ListeMotsResultat homographes;
    DonneHomographes(resultat, homographes);
    bool rare = true;
    // The list holds raw pointers that must be deleted here, so the loop runs to its end even once
    // the answer is known.
    for (MotResultat* h : homographes) {
        if (DonneFrequence(*h) > 30) rare = false;
        delete h;
    }
    return rare;
}
