/*
 * Keeps the display state of one analysed sentence, from the recording of its analyses to the text
 * shown. PrepareAnalyse opens a pool for the analyses, TermineAnalyse counts them, and Finalise
 * merges, chooses and compacts them, rebuilds the text and drops that pool. The text is the tokens
 * with their blanks, then an end separator. mesDebutsJetons holds one entry more than there are
 * tokens: the last one marks where the separator begins, so changing the blanks at the end means
 * moving that entry and then calling AjouteFinDePhrase.
 */
#include "app/corrector/Affichage.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorr.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/Souligne.h"
#include "base/bytes/CasseMots.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/ListeD.h"
#include "base/containers/Tas.h"
#include "engine/words/CellulePhrase.h"
#include "settings/PrefsEnMemoire.h"

namespace {

// The longest end separator, "\r\r\r".
constexpr std::int32_t kSeparateurMax = 3;
// Spare bytes after the separator.
constexpr std::int32_t kReserveTexte = 4;

}  // namespace

// Each kind is a single byte, so a run of n blanks is one memset and takes exactly n bytes in the
// offsets.
char Affichage::BlancDeSorte(int sorte)
{
    return sorte == 1 ? static_cast<char>(0xCA) : sorte == 2 ? static_cast<char>(0x05) : ' ';
}

Affichage::Affichage(CellulePhrase* phrase, CtrlCorr* ctrl)
    : monCtrl(ctrl), maPhrase(phrase), monNbJetons(phrase != nullptr ? phrase->monNbJetons : 0)
{
    // Records are made on the workers' threads.
    static std::atomic<std::uint64_t> creations{0};
    // Only the uniqueness of the number matters, not its order against other memory, so relaxed
    // ordering is enough. Adding 1 makes the first record number 1 and leaves 0, the field's
    // initial value, to no record.
    monNumeroCreation = creations.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The controller is told first, while the choice records and their group cells still exist: the
// loop reads maCleDetection and monSouligne, which LibereFormeAffichee then frees.
Affichage::~Affichage()
{
    if (monCorrecteur != nullptr) {
        // No undo step may outlive the sentence it changes, no group its
        // detections.
        monCorrecteur->PhraseDetruite(this);
        if (mesChoixMots != nullptr && EstAffichable())
            for (std::int16_t t = 0; t < monNbJetons; ++t)
                if (sChoixMot* choix = mesChoixMots[t]; choix != nullptr && choix->maCleDetection != nullptr)
                    monCorrecteur->RetireCasIdentique(*static_cast<void**>(choix->maCleDetection), choix->monSouligne,
                                                      false);
        monCorrecteur->OublieTooltipDe(this, -1);
    }
    LibereFormeAffichee();
    delete monTasAnalyse;
    delete[] monTexte;
    delete[] mesDebutsJetons;
}

// Both lists are placed inside the pool, so emptying it ends the previous ones too. They are made
// anew here and are not deleted one by one.
void Affichage::PrepareAnalyse()
{
    if (monTasAnalyse != nullptr)
        monTasAnalyse->Vide();
    else
        monTasAnalyse = new Tas(kTasAnalyseInitial, kTasAnalyseBloc);
    mesAnalyses = new (monTasAnalyse) Liste(monTasAnalyse);
    mesAnalysesEnReserve = new (monTasAnalyse) Liste(monTasAnalyse);
    maMargeCorrections = 0;
    // The cell's token count is taken again, since it may differ from the one copied at
    // construction.
    if (maPhrase != nullptr) monNbJetons = maPhrase->monNbJetons;
}

std::int16_t Affichage::TermineAnalyse()
{
    monNbAnalyses = static_cast<std::int16_t>(mesAnalyses != nullptr ? mesAnalyses->Grandeur : 0);
    // The bit is cleared as well as set, so a sentence analysed again with success becomes
    // displayable again.
    if (monNbAnalyses == 0)
        mesEtats |= kSansAnalyse;
    else
        mesEtats &= static_cast<std::uint16_t>(~kSansAnalyse);
    return monNbAnalyses;
}

void Affichage::LibereListesAnalyses()
{
    // Nothing is recorded yet, so no tree holds lists to hand back.
}

void Affichage::Finalise()
{
    // 1-2.
    FusionneCorrections();
    // The choice comes after the merging, so that it compares corrections that already agree on
    // the tokens they span.
    ChoisitMeilleureAnalyse();
    // 3-5. The previous form is freed first; the new one is one block of
    // the measured size.
    // Without a new analysis pool (finalised already) the form stays.
    if (mesAnalyses != nullptr) {
        // The measuring pass sizes the pool for the building pass, so nothing that Compacte counts
        // may change between the two calls. A size of 0 builds no new form.
        const std::uint64_t taille = Compacte(false);
        LibereFormeAffichee();
        if (taille > 0) {
            monTasAffichage = new Tas(taille, 0);
            Compacte(true);
        }
    }
    ReconstruitTexte();
    // The lists of analyses lived in the analysis pool.
    mesAnalyses = nullptr;
    // The null list is also what tells a second call that there is nothing to compact; that call
    // keeps the form and rebuilds the text.
    mesAnalysesEnReserve = nullptr;
    delete monTasAnalyse;
    monTasAnalyse = nullptr;
}

// The room only grows, and to exactly the size asked. Growth moves the text, so pointers into
// monTexte taken earlier become invalid. With garde 0 the old bytes are dropped; otherwise garde
// must not exceed the bytes already held.
void Affichage::AssureCapaciteTexte(std::int32_t capacite, std::int32_t garde)
{
    if (capacite <= maCapaciteTexte && monTexte != nullptr) return;
    char* nouveau = new char[static_cast<std::size_t>(capacite)];
    if (monTexte != nullptr && garde > 0) std::memcpy(nouveau, monTexte, static_cast<std::size_t>(garde));
    delete[] monTexte;
    monTexte = nouveau;
    maCapaciteTexte = capacite;
}

void Affichage::ReconstruitTexte()
{
    CellulePhrase* c = maPhrase;
    const std::int16_t n = c != nullptr && c->mesJetons != nullptr ? c->monNbJetons : 0;
    monNbJetons = n;
    // Room: the correction margin, every token with its blanks, the longest
    // separator and the spare bytes. The last token's blanks are written
    // too, so they are counted.
    const std::int32_t total = std::max<std::int32_t>(maMargeCorrections, 0) + DonneLongueurJetons(0, n);
    AssureCapaciteTexte(total + kSeparateurMax + kReserveTexte, 0);
    // One entry more than the tokens, for the end of the last token's blanks. With "Le" and one
    // blank, then "chat" without any, the entries are 0, 3 and 7.
    if (maCapaciteDebuts < n + 1) {
        delete[] mesDebutsJetons;
        mesDebutsJetons = new std::int16_t[static_cast<std::size_t>(n) + 1];
        maCapaciteDebuts = n + 1;
    }
    std::int32_t longueur = 0;
    for (std::int16_t i = 0; i < n; ++i) {
        const JetonPhrase& j = c->mesJetons[i];
        mesDebutsJetons[i] = static_cast<std::int16_t>(longueur);
        if (j.longueurCopie > 0 && c->monTexteJetons != nullptr) {
            std::memcpy(monTexte + longueur, c->monTexteJetons + j.debutCopie,
                        static_cast<std::size_t>(j.longueurCopie));
            longueur += j.longueurCopie;
        }
        // A token without copied characters still gets its blanks, as the offsets count them.
        std::memset(monTexte + longueur, BlancDeSorte(j.DonneSorteEspace()), j.espacesApres);
        longueur += j.espacesApres;
    }
    if (mesDebutsJetons == nullptr) {
        mesDebutsJetons = new std::int16_t[1];
        maCapaciteDebuts = 1;
    }
    mesDebutsJetons[n] = static_cast<std::int16_t>(longueur);
    maLongueur = static_cast<std::int16_t>(longueur);
    // Counting and searching run before the separator is added, while maLongueur still ends at the
    // last blanks: the carriage returns enter no count and no match.
    CompteMotsEtCaracteres(longueur);
    MarqueRecherche();
    AjouteFinDePhrase();
}

void Affichage::CompteMotsEtCaracteres(std::int32_t longueur)
{
    std::int32_t mots = 0;
    std::int32_t caracteres = 0;
    bool dansMot = false;
    for (std::int32_t p = 0; p < longueur; ++p) {
        // A word is an unbroken run of bytes of class below 7, counted at its first byte.
        // Characters are counted apart: any byte of class below kClasseBlanc adds one, inside a
        // word or not.
        const int classe = ClasseCar(monTexte[p]);
        const bool lettre = classe < 7;
        if (lettre && !dansMot) ++mots;
        dansMot = lettre;
        if (classe < kClasseBlanc) ++caracteres;
    }
    monNbMots = static_cast<std::int16_t>(mots);
    monNbCaracteres = static_cast<std::uint16_t>(caracteres);
}

// May be called again at any time: it writes from the end of the tokens, over the previous
// separator. With that end at 7 and two breaks, "\r\r" goes to bytes 7 and 8 and maLongueur
// becomes 9. No NUL is copied, so maLongueur alone gives the end of the text.
void Affichage::AjouteFinDePhrase()
{
    if (monTexte == nullptr || mesDebutsJetons == nullptr) return;
    const std::int16_t sauts = maPhrase != nullptr ? maPhrase->mesSautsApres : 0;
    const bool derniere = monCtrl != nullptr && monCtrl->EstDernierePhrase(maPhrase);
    const char* separateur = "";
    if (sauts == 0) {
        // The last sentence keeps the mark of a following break but gets no separator characters.
        mesEtats &= static_cast<std::uint16_t>(~kSuiviSaut);
    } else if (derniere) {
        mesEtats |= kSuiviSaut;
    } else if (sauts == 1) {
        separateur = DonnePrefsEnVigueur().mesReglages.doublerRetoursDeChariot != 0 ? "\r\r" : "\r";
        // The section value is 999, so it has to be tested before the general case of more than
        // one break, which would take it too.
        mesEtats |= kSuiviSaut;
    } else if (sauts == kSautsSection) {
        separateur = "\r\r\r";
        mesEtats |= kSautDeSection | kSuiviSaut;
    } else if (sauts > 1) {
        separateur = "\r\r";
        mesEtats |= kSuiviSaut;
    } else {
        mesEtats &= static_cast<std::uint16_t>(~kSuiviSaut);
    }
    if (maPhrase != nullptr && maPhrase->estSuiviAutre)
        mesEtats |= kFinDeBloc;
    else
        mesEtats &= static_cast<std::uint16_t>(~kFinDeBloc);
    const std::int32_t debut = mesDebutsJetons[monNbJetons];
    const auto n = static_cast<std::int32_t>(std::strlen(separateur));
    // Only the bytes before the separator need to survive a growth; the separator itself is
    // rewritten just below.
    AssureCapaciteTexte(debut + n + kReserveTexte, debut);
    std::memcpy(monTexte + debut, separateur, static_cast<std::size_t>(n));
    maLongueur = static_cast<std::int16_t>(debut + n);
}

void Affichage::AjouteEspaces(int n)
{
    if (n <= 0 || monTexte == nullptr || mesDebutsJetons == nullptr || monNbJetons <= 0) return;
    const std::int32_t fin = mesDebutsJetons[monNbJetons];
    // Room for the blanks and the longest separator after them; the text
    // grows rather than being written past its end.
    AssureCapaciteTexte(fin + n + kSeparateurMax + kReserveTexte, fin);
    // When the cell has fewer tokens than this record, the last token's kind cannot be read and
    // ordinary spaces are used.
    const int sorte = maPhrase != nullptr && maPhrase->mesJetons != nullptr && maPhrase->monNbJetons >= monNbJetons
                          ? maPhrase->mesJetons[monNbJetons - 1].DonneSorteEspace()
                          : 0;
    std::memset(monTexte + fin, BlancDeSorte(sorte), static_cast<std::size_t>(n));
    // The end has to move before the separator is rewritten, since AjouteFinDePhrase starts from
    // it. From an end at 7, two blanks fill bytes 7 and 8 and the separator starts at 9.
    mesDebutsJetons[monNbJetons] = static_cast<std::int16_t>(fin + n);
    AjouteFinDePhrase();
}

void Affichage::MarqueRecherche()
{
    // Emptied before the tests, so that the marks of an earlier search go even when there is no
    // search text now.
    mesPlagesRecherche.Vide();
    // The search text and its forms belong to the corrector controller.
    if (monCorrecteur == nullptr || monCorrecteur->monTexteRecherche.EstVide() || monTexte == nullptr) return;
    std::vector<std::string> formes;
    if (const Liste* liste = monCorrecteur->mesFormesRecherche; liste != nullptr && liste->Grandeur > 0) {
        for (const Cellule* c = liste->Debut; c != nullptr; c = c->suivant)
            if (c->donnee != nullptr) formes.emplace_back(static_cast<const char*>(c->donnee));
    } else {
        formes.emplace_back(monCorrecteur->monTexteRecherche.PreteCString(UniChaine::kCodageMacRoman));
    }
    // The search options: the case kept, whole words only.
    const Prefs* prefs = Prefs::DonneInstance();
    const bool casse = prefs != nullptr && prefs->mesReglagesPrisme.respecterCasse != 0;
    const bool motEntier = prefs != nullptr && prefs->mesReglagesPrisme.motEntier != 0;
    // A letter or digit of the Mac Roman text (accented letters included).
    auto dansUnMot = [this](std::int32_t i) {
        const auto c = static_cast<unsigned char>(monTexte[i]);
        return c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    const std::int32_t longueur = maLongueur;
    for (std::int32_t p = 0; p < longueur;) {
        std::int32_t n = 0;
        // The first form in list order that fits wins, not the longest: with "chat" before "chats"
        // and whole words off, "chats" is marked over four bytes only.
        for (const std::string& f : formes) {
            const auto l = static_cast<std::int32_t>(f.size());
            if (l <= 0 || p + l > longueur) continue;
            const bool egal = casse ? std::memcmp(monTexte + p, f.data(), static_cast<std::size_t>(l)) == 0
                                    : EgalSansCasse(monTexte + p, l, f.data(), l);
            if (egal && motEntier && ((p > 0 && dansUnMot(p - 1)) || (p + l < longueur && dansUnMot(p + l)))) continue;
            if (egal) {
                n = l;
                break;
            }
        }
        if (n == 0) {
            ++p;
            continue;
        }
        // Start in the high 16 bits, end (excluded) in the low 16: a match of 4 bytes at 3 gives 3
        // << 16 | 7, that is 196615. The list holds this value in place of a pointer, so it must
        // not be dereferenced or freed.
        const auto plage = static_cast<std::uint32_t>(p) << 16 | static_cast<std::uint32_t>(p + n);
        mesPlagesRecherche.AjouteFin(reinterpret_cast<void*>(static_cast<std::uintptr_t>(plage)));
        // The search resumes after the match, so ranges never overlap: "aa" is found once in
        // "aaa".
        p += n;
    }
}

bool Affichage::EstAffichable() const
{
    if ((mesEtats & kSansAnalyse) != 0 || maPhrase == nullptr) return false;
    return maPhrase->EstAnalysee() && maPhrase->EstAnalyseeBis() == 0;
}

// Reads the state bits alone, whereas EstAffichable also asks the cell, so the two can differ.
bool Affichage::EstPretePourAffichage() const
{
    return (mesEtats & kAnalyseComplete) != 0 && (mesEtats & kSansAnalyse) == 0;
}

void Affichage::EffaceAttributsSoulignement()
{
    if (monCorrecteur == nullptr || !EstAffichable()) return;
    monCorrecteur->EnleveSoulignements(maPosition, maPosition + maLongueur);
}

void Affichage::EffaceAttributsUneFois()
{
    if ((mesEtats & kAttributsEffaces) != 0) return;
    // Set before the removal and even when the sentence is not displayable, so later calls do
    // nothing until the bit is cleared.
    mesEtats |= kAttributsEffaces;
    EffaceAttributsSoulignement();
}

void Affichage::PlaceSeparation(ReceveurTrace* /*receveur*/)
{
    // The separator object is made by the corrector window.
}

bool Affichage::ContientDetection(const std::int32_t* /*codes*/, int /*nbCodes*/) const
{
    return false;
}

// The spacing kind passed is not used: added blanks take the last token's own kind.
void Affichage::AjusteEspacesFin(int nb, int /*sorteEspace*/)
{
    if (nb > 0) {
        AjouteEspaces(nb);
        return;
    }
    if (nb == 0 || monTexte == nullptr || mesDebutsJetons == nullptr || monNbJetons <= 0) return;
    // Fewer blanks: only blanks after the last token's characters go.
    std::int32_t fin = mesDebutsJetons[monNbJetons];
    const std::int32_t debutDernier = mesDebutsJetons[monNbJetons - 1];
    // nb rises towards 0 as blanks go, and what cannot be removed is dropped. If the last token
    // starts at 3 and ends at 10 with three blanks, a request of -5 removes those three and leaves
    // the end at 7.
    for (; nb < 0 && fin > debutDernier && ClasseCar(monTexte[fin - 1]) == kClasseBlanc; ++nb) --fin;
    mesDebutsJetons[monNbJetons] = static_cast<std::int16_t>(fin);
    AjouteFinDePhrase();
}
