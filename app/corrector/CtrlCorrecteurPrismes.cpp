// The prism filter of the corrector: the current prism and its favourite
// codes, the choice of a prism and its entry points, the titles of the
// filter, the free search, the quick settings (modulators) and the quoted
// passages.

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/IFenCorrecteur.h"
#include "app/corrector/sStats.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "base/containers/Tas.h"
#include "dictionaries/DicoDiacro.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/parse/TableInfoPrismes.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "settings/Prefs.h"

namespace {

// Flags of the prism table read by the choice of a prism.
constexpr std::uint16_t kPrismeFiltreInactif = 0x08;
// Marks a prism that DonnePrismeAffiche may replace with its only enabled child.
constexpr std::uint16_t kPrismeEnfantUnique = 0x10;
// Marks a prism that is never kept as such: ChoisisPrisme takes its parent instead, one level up
// and without testing the parent's own flag.
constexpr std::uint16_t kPrismeChoisitParent = 0x20;

// Shown in place of any prism while the filter is inactive.
constexpr std::uint16_t kPrismeCorrection = 70;
// This prism and the next are the fallbacks of ChoisisPartTemps and ChoisisPartCategories for a
// part outside their tables.
constexpr std::uint16_t kPrismeTemps = 211;
constexpr std::uint16_t kPrismeCategories = 215;

// The names of the etymological origins 1, 2 and 4.
const char* NomOrigine(std::uint8_t origine)
{
    return DicoDiacro::DonneNomOrigine(origine);
}

// A null text gives an empty string, so labels and names can be passed without a test.
UniChaine Utf8(const char* texte)
{
    return UniChaine(texte != nullptr ? texte : "", UniChaine::kCodageUTF8);
}

bool EstPrismeCorrection(std::uint16_t prisme)
{
    return prisme >= 69 && prisme <= 163;
}

// A prism without a row in the table has no flags, so each flag test on it fails.
std::uint16_t Drapeaux(std::uint16_t prisme)
{
    const InfoPrisme* info = DonneInfoPrisme(prisme);
    return info != nullptr ? info->drapeaux : 0;
}

// The case pattern of a typed text: 0 as it comes, 1 first letter capital,
// 2 all capitals (more than one letter).
int MotifCasse(const UniChaine& texte)
{
    if (texte.EstVide()) return 0;
    const UniChaine majuscules = texte.Majusculise();
    const UniChaine minuscules = texte.Minusculise();
    // A text whose capitals and small letters are the same, such as "123", has no case to copy.
    if (majuscules == minuscules) return 0;
    // The length test sends a single capital to the next line: "A" gives 1, "PARIS" gives 2 and
    // "pARIS" gives 0.
    if (texte == majuscules && texte.Longueur() > 1) return 2;
    if (texte == texte.DonneChaineMajusculiseePremiereLettre() && !(texte == minuscules)) return 1;
    return 0;
}

// Gives a lexicon form the pattern found by MotifCasse; pattern 0 leaves it as the lexicon spells
// it.
UniChaine AppliqueCasse(const UniChaine& forme, int motif)
{
    if (motif == 2) return forme.Majusculise();
    if (motif == 1) return forme.DonneChaineMajusculiseePremiereLettre();
    return forme;
}

// A stable exchange sort by decreasing length: neighbours whose first is at
// least as long as the second stay as they are.
void TriePlusLonguesDabord(std::vector<std::string>& formes)
{
    // Each pass brings the shortest remaining form to the end, so the next one can stop earlier.
    // Lengths 2, 5, 6 become 5, 6, 2 and then 6, 5, 2. The strict comparison is what keeps forms
    // of equal length in order.
    for (std::size_t fin = formes.size(); fin > 1; --fin) {
        bool echange = false;
        for (std::size_t i = 0; i + 1 < fin; ++i)
            if (formes[i].size() < formes[i + 1].size()) {
                std::swap(formes[i], formes[i + 1]);
                echange = true;
            }
        if (!echange) break;
    }
}

// The prism of each stable identifier, built once for the process.
const std::map<std::uint16_t, std::uint16_t>& TableIdentifiants()
{
    static const std::map<std::uint16_t, std::uint16_t> table = [] {
        std::map<std::uint16_t, std::uint16_t> t;
        // Rows start at 1 because DonnePrisme uses 0 for "no prism". Rows without an identifier
        // are left out, and emplace keeps the first row if an identifier occurs twice.
        for (int n = 1; n < kNbPrismes; ++n)
            if (TableInfoPrismes[n].idUnique != 0)
                t.emplace(TableInfoPrismes[n].idUnique, static_cast<std::uint16_t>(n));
        return t;
    }();
    return table;
}

}  // namespace

// ---- Favourites and codes

bool CtrlCorrecteur::EstCodeFavori(std::uint16_t code) const
{
    // A code below kCodeFavoris gives a negative difference, which becomes huge as a size_t and
    // fails the test, so one comparison checks both ends. With two favourites, only kCodeFavoris
    // and kCodeFavoris + 1 can pass.
    return code > kPrismeRechercheLibre && static_cast<std::size_t>(code - kCodeFavoris) < mesFavoris.size();
}

// Turns a code into a prism number. A code is either the number itself or kCodeFavoris plus a
// position in mesFavoris; the favourite holds a stable identifier, which the table maps to the
// number.
std::uint16_t CtrlCorrecteur::DonnePrisme(std::uint16_t code) const
{
    // A code above kCodeFavoris that matches no favourite gives 0; other codes are already prism
    // numbers.
    if (!EstCodeFavori(code)) return code > kCodeFavoris ? 0 : code;
    const auto id = static_cast<std::uint16_t>(mesFavoris[code - kCodeFavoris].valeur);
    // The corrector's own table wins once it is filled; until then the one shared by the process
    // serves.
    const auto& table = maTableIdentifiants.empty() ? TableIdentifiants() : maTableIdentifiants;
    const auto i = table.find(id);
    return i != table.end() ? i->second : 0;
}

// Resolved at each call from the favourites as they stand. Compare prisms through this method,
// since monCodePrisme may hold a favourite code.
std::uint16_t CtrlCorrecteur::DonnePrismeCourant() const
{
    return DonnePrisme(monCodePrisme);
}

// True when the filter is on with a prism outside the correction range 69 to 163, the same bounds
// as EstPrismeCorrection.
bool CtrlCorrecteur::FiltreInspectionActif() const
{
    if (!monFiltreEstActif) return false;
    const std::uint16_t prisme = DonnePrismeCourant();
    return prisme < 69 || prisme > 163;
}

// Searches by stable identifier, not by prism number, and gives -1 when there is none.
int CtrlCorrecteur::DonneIndexFavori(std::uint16_t idUnique) const
{
    for (std::size_t i = 0; i < mesFavoris.size(); ++i)
        if (mesFavoris[i].valeur == idUnique) return static_cast<int>(i);
    return -1;
}

bool CtrlCorrecteur::AjouteFavori(std::uint16_t idUnique, int position)
{
    // An identifier appears once at most in the list; a second request changes and saves nothing.
    if (DonneIndexFavori(idUnique) >= 0) return false;
    const auto fin = static_cast<int>(mesFavoris.size());
    // A position outside the list means the end: with three favourites, -1 and 7 both insert at 3.
    const int ou = position < 0 || position > fin ? fin : position;
    mesFavoris.insert(mesFavoris.begin() + ou, sPrismeFavori{idUnique});
    SauveFavoris();
    return true;
}

bool CtrlCorrecteur::DeplaceFavori(int de, int vers)
{
    const auto n = static_cast<int>(mesFavoris.size());
    if (de < 0 || de >= n) return true;
    // The target is an insertion point counted before the removal, so n, after the last favourite,
    // is valid.
    const int ou = std::clamp(vers, 0, n);
    // Copied first, because the insertion may move the vector's elements.
    const sPrismeFavori copie = mesFavoris[de];
    mesFavoris.insert(mesFavoris.begin() + ou, copie);
    // The insertion shifts the original by one when it lands at or before it. In A B C D, moving 1
    // to 3 gives A B C B D, then erasing 1 leaves A C B D. Moving 2 to 0 gives C A B C D, then
    // erasing 3 leaves C A B D.
    mesFavoris.erase(mesFavoris.begin() + (de < ou ? de : de + 1));
    SauveFavoris();
    return true;
}

bool CtrlCorrecteur::SupprimeFavori(std::uint16_t idUnique)
{
    const int i = DonneIndexFavori(idUnique);
    if (i < 0) return false;
    mesFavoris.erase(mesFavoris.begin() + i);
    SauveFavoris();
    return true;
}

void CtrlCorrecteur::SauveFavoris()
{
    Prefs* prefs = Prefs::DonneInstance();
    if (prefs == nullptr) return;
    // The saved list is rebuilt whole from mesFavoris, which is the reference; only the
    // identifiers are stored, in display order. Without Prefs the change lives in memory only.
    prefs->filtresFavoris.clear();
    for (const sPrismeFavori& f : mesFavoris) prefs->filtresFavoris.push_back(f.valeur);
    GardeFenetre garde(*this);
    prefs->EcrisPrefsOuAlerte();
}

// ---- Choice of a prism

void CtrlCorrecteur::ChoisisPrisme(std::uint16_t prisme, bool deselectionne, bool commeFavori, bool rafraichisTout)
{
    // An edit in progress is settled before any state of the filter is read or changed.
    ValideEditionEnCours();
    // The choice of identical cases is dropped for prisms 70 to 162; 69 and 163, also correction
    // prisms, keep it.
    if (prisme >= 70 && prisme <= 162) monChoixCasIdentiques = sDetectionMultiple{};
    if ((Drapeaux(prisme) & kPrismeChoisitParent) != 0) prisme = DonnePrismeParent(prisme);
    // These values must be read before monFiltreEstActif and monCodePrisme change, as both are
    // computed from them. The comparisons below decide what has to be refreshed.
    const bool surlignait = FiltreInspectionActif();
    const int modeAvant = DonneModeFiltre();
    const std::uint16_t courantAvant = DonnePrismeCourant();

    // Only prism 1 and prisms 69 to 331 can turn the filter on, and the table's flag can still
    // veto it; choosing 0 therefore turns it off.
    monFiltreEstActif =
        (prisme == 1 || (prisme >= 69 && prisme <= 331)) && (Drapeaux(prisme) & kPrismeFiltreInactif) == 0;
    const InfoPrisme* info = DonneInfoPrisme(prisme);
    // The favourite code is kept only if the caller asks for it and the prism is among the
    // favourites; otherwise the plain number is stored.
    const int favori = commeFavori && info != nullptr ? DonneIndexFavori(info->idUnique) : -1;
    monCodePrisme = favori >= 0 ? static_cast<std::uint16_t>(kCodeFavoris + favori) : prisme;

    // The sentences update their underlines only when inspection starts or stops, not when one
    // inspection prism replaces another.
    const bool surligne = FiltreInspectionActif();
    if (surligne != surlignait && mesAffichages != nullptr)
        for (const Cellule* c = mesAffichages->Debut; c != nullptr; c = c->suivant)
            if (auto* a = static_cast<Affichage*>(c->donnee); a != nullptr) a->ActualiseSoulignements();
    const int mode = DonneModeFiltre();
    if (mode != modeAvant && maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->ChangeDeModeDetections(static_cast<std::uint8_t>(mode));
    }
    // The general underlining is redone first and the highlights follow. The next two calls
    // exclude each other: SurligneRecherche acts only for the free search, SurlignePrisme only for
    // other prisms, so both can be called without a test here.
    ResouligneTout(nullptr, nullptr);
    SurligneRecherche();
    SurlignePrisme();
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->ActualiseListeDetections();
    }
    // Prism 0 leaves the selection alone even if deselection is asked for. The first range is
    // shown only for an inspection prism.
    if (deselectionne && prisme != 0) {
        DeselectionneDetection();
        if (surligne) MontrePremierePlage();
    }
    CalculeCommandes();
    // The statistics panels refresh with the statistics of the window.
    UniChaine titre;
    // Takes the prism number, because DonneTitrePrisme does not resolve favourite codes. It must
    // follow the update of monFiltreEstActif, on which the title depends.
    DonneTitrePrisme(titre, prisme);
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->MetsTitrePrisme(titre);
    }
    static_cast<void>(rafraichisTout);
    static_cast<void>(courantAvant);
}

void CtrlCorrecteur::ChoisisPrismeDeFenetre(std::uint16_t prisme, bool commeFavori, bool drapeau1, bool drapeau2)
{
    // The former value is put back rather than true, so a caller that had already lowered the flag
    // finds it still lowered.
    const bool avant = jePeuxRafraichirFenetre;
    jePeuxRafraichirFenetre = false;
    ChoisisPrisme(prisme, drapeau1 || drapeau2, commeFavori, false);
    jePeuxRafraichirFenetre = avant;
}

void CtrlCorrecteur::PanneauPrismeMontre(std::uint16_t prisme, bool commeFavori)
{
    ChoisisPrisme(prisme, false, commeFavori, false);
}

void CtrlCorrecteur::MontrePrisme(std::uint16_t prisme)
{
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->AffichePrismeRepartition();
    }
    // The list is centred after the choice because ChoisisPrisme refreshes it.
    ChoisisPrisme(prisme, false, false, false);
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->CentreSelectionDansListe();
    }
}

void CtrlCorrecteur::ChoisisPrismeDeCommande(std::uint32_t parametre)
{
    // Tested on 32 bits before the narrowing: 65606 would otherwise wrap to 70 and pass for a
    // valid prism.
    if (parametre >= static_cast<std::uint32_t>(kNbPrismes)) return;
    const auto prisme = static_cast<std::uint16_t>(parametre);
    // The tree's row of the prism (by its number, as the window's other
    // callers give it).
    if (maFenetre != nullptr && prisme >= 69) {
        GardeFenetre garde(*this);
        maFenetre->SelectionneLignePrisme(prisme);
    }
    ChoisisPrisme(prisme, false, false, false);
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->CentreSelectionDansListe();
    }
}

void CtrlCorrecteur::ChoisisPartTemps(int part)
{
    if (maFenetre == nullptr || !maFenetre->EstVisible()) return;
    static constexpr std::uint16_t kParts[] = {212, 213, 214};
    // Part 1 gives prism 213; -1 or 3 gives the general prism 211.
    ChoisisPrisme(part >= 0 && part < 3 ? kParts[part] : kPrismeTemps, false, false, false);
}

void CtrlCorrecteur::ChoisisPartCategories(int part)
{
    if (maFenetre == nullptr || !maFenetre->EstVisible()) return;
    // The index is the part number given by the caller, so the order matters: 0 gives 218 and 11
    // gives 266. The bound 12 below must follow the length of this table.
    static constexpr std::uint16_t kParts[] = {218, 219, 220, 226, 230, 238, 246, 257, 261, 262, 265, 266};
    ChoisisPrisme(part >= 0 && part < 12 ? kParts[part] : kPrismeCategories, false, false, false);
}

void CtrlCorrecteur::ChoisisMotsRecurrents(const std::vector<sNoMotCateg>& mots)
{
    // The words are replaced before the prism is chosen, since ChoisisPrisme builds the title from
    // them.
    mesMotsChoisis.clear();
    mesMotsChoisis.insert(mots.begin(), mots.end());
    ChoisisPrisme(kPrismeMotsRecurrents, true, false, false);
}

void CtrlCorrecteur::ChoisisEtymologie(std::uint8_t origine, const std::vector<std::uint8_t>& langues)
{
    // Origin and languages are set before the prism is chosen, because the title reads both.
    // Origin 0 means no origin; an empty list of languages with an origin means all languages of
    // that origin.
    monOrigineChoisie = origine;
    mesLanguesChoisies.clear();
    mesLanguesChoisies.insert(langues.begin(), langues.end());
    ChoisisPrisme(kPrismeEtymologie, true, false, false);
}

void CtrlCorrecteur::PrismeReglagesChanges(bool deselectionne, bool recommence)
{
    ValideEditionEnCours();
    // The recount comes first; choosing the current prism again then renews the underlines, the
    // list and the title.
    RecalculeStatistiques(recommence);
    ChoisisPrisme(DonnePrismeCourant(), deselectionne, false, true);
}

// ---- Queries

int CtrlCorrecteur::DonneModeFiltre() const
{
    // Gives 0 without a filter or for a correction prism, 2 for the free search and the recurrent
    // words, and 1 for the rest: 70 gives 0 and 211 gives 1. ChoisisPrisme tells the window when
    // this value changes.
    if (!monFiltreEstActif) return 0;
    const std::uint16_t prisme = DonnePrismeCourant();
    if (EstPrismeCorrection(prisme)) return 0;
    return prisme == kPrismeRechercheLibre || prisme == kPrismeMotsRecurrents ? 2 : 1;
}

std::uint16_t CtrlCorrecteur::DonnePrismeAffiche(std::uint16_t prisme) const
{
    if (!monFiltreEstActif) return kPrismeCorrection;
    if ((Drapeaux(prisme) & kPrismeEnfantUnique) == 0) return prisme;
    const InfoPrisme* info = DonneInfoPrisme(prisme);
    if (info == nullptr) return prisme;
    // Which children the settings enable: the settings rows of the prisms
    // follow the table from 69.
    const Prefs* prefs = Prefs::DonneInstance();
    int nbActifs = 0;
    std::uint16_t seul = prisme;
    // The table is a tree laid out flat: the descendants of a row are the deeper rows that follow
    // it, up to the first row at its own level or above. Under a prism of level 1, rows of levels
    // 2, 3, 2, 1 hold two children, the first and the third.
    for (int n = prisme + 1; n < kNbPrismes && TableInfoPrismes[n].niveau > info->niveau; ++n) {
        // Grandchildren are passed over; only direct children count.
        if (TableInfoPrismes[n].niveau != info->niveau + 1) continue;
        // Without Prefs every child counts as enabled.
        if (prefs == nullptr || prefs->FiltreEstChoisi(n - 69)) {
            ++nbActifs;
            seul = static_cast<std::uint16_t>(n);
        }
    }
    // With no enabled child, or with several, the prism stands for itself.
    return nbActifs == 1 ? seul : prisme;
}

void CtrlCorrecteur::DonneTitrePrisme(UniChaine& titre, std::uint16_t prisme) const
{
    titre = UniChaine();
    if (prisme < 1 || prisme > 331) return;
    const std::uint16_t affiche = DonnePrismeAffiche(prisme);
    std::vector<std::uint16_t> chemin;
    // Climbs from the shown prism towards the root, so the path is collected backwards; it ends at
    // a missing row or at one whose level is below 1.
    for (std::uint16_t p = affiche; p != 0; p = DonnePrismeParent(p)) {
        const InfoPrisme* info = DonneInfoPrisme(p);
        if (info == nullptr || info->niveau < 1) break;
        chemin.push_back(p);
    }
    std::string texte;
    // Read in reverse to put the ancestor first, as in "parent > child".
    for (auto i = chemin.rbegin(); i != chemin.rend(); ++i) {
        if (!texte.empty()) texte += " > ";
        texte += TableInfoPrismes[*i].libelle;
    }
    titre = Utf8(texte.c_str());
    // The word is named only when exactly one is chosen and it has a result. It is stored in Mac
    // Roman, unlike the UTF-8 labels.
    if (affiche == kPrismeMotsRecurrents && mesMotsChoisis.size() == 1) {
        const InterfaceAnalexAbs::MotResultat* r = nullptr;
        if (maTableResultats.Contient(*mesMotsChoisis.begin(), &r) && r != nullptr) {
            titre += Utf8(" > ");
            titre += UniChaine(r->mot, UniChaine::kCodageMacRoman);
        }
    } else if (affiche == kPrismeEtymologie) {
        // Origin and language are added independently, so the title can end with both, with one or
        // with neither.
        if (monOrigineChoisie != 0) {
            titre += Utf8(" > ");
            titre += Utf8(NomOrigine(monOrigineChoisie));
        }
        UniChaine nom;
        if (mesLanguesChoisies.size() == 1 && mesNomsLangues.Contient(*mesLanguesChoisies.begin(), &nom)) {
            titre += Utf8(" > ");
            titre += nom;
        }
    }
}

void CtrlCorrecteur::DonneTitreListe(UniChaine& titre) const
{
    // Unlike DonneTitrePrisme, this keeps only the most specific name: the word, the language, the
    // origin or the prism's own label, without its ancestors.
    titre = UniChaine();
    const std::uint16_t prisme = DonnePrismeCourant();
    if (prisme < 1 || prisme > 331) return;
    const std::uint16_t affiche = DonnePrismeAffiche(prisme);
    if (affiche == kPrismeMotsRecurrents && mesMotsChoisis.size() == 1) {
        const InterfaceAnalexAbs::MotResultat* r = nullptr;
        if (maTableResultats.Contient(*mesMotsChoisis.begin(), &r) && r != nullptr)
            titre = UniChaine(r->mot, UniChaine::kCodageMacRoman);
        // Returns even if the word was not found, which leaves the title empty instead of falling
        // back to the label.
        return;
    }
    // A single chosen language takes precedence over the origin, hence the test on the number of
    // languages.
    if (affiche == kPrismeEtymologie && monOrigineChoisie != 0 && mesLanguesChoisies.size() != 1) {
        titre = Utf8(NomOrigine(monOrigineChoisie));
        return;
    }
    if (affiche == kPrismeEtymologie && mesLanguesChoisies.size() == 1) {
        UniChaine nom;
        if (mesNomsLangues.Contient(*mesLanguesChoisies.begin(), &nom)) titre = nom;
        return;
    }
    const InfoPrisme* info = DonneInfoPrisme(affiche);
    if (info != nullptr) titre = Utf8(info->libelle);
}

bool CtrlCorrecteur::EtymologieCorrespond(const diacro::InfoLangueIndex& langue) const
{
    // An empty set of languages has two meanings. With origin 2 it accepts every language whose
    // first value is 2; without an origin it accepts nothing.
    if (monOrigineChoisie != 0) {
        if (langue.premier != monOrigineChoisie) return false;
        return mesLanguesChoisies.empty() || LangueChoisie(langue.second);
    }
    return !mesLanguesChoisies.empty() && LangueChoisie(langue.second);
}

bool CtrlCorrecteur::LangueChoisie(std::uint8_t langue) const
{
    return mesLanguesChoisies.count(langue) != 0;
}

// ---- Free search

std::vector<std::string> CtrlCorrecteur::DonneFormesRecherche(const UniChaine& texte, bool formeExacte, bool flexions)
{
    std::vector<std::string> formes;
    UniChaine nettoye = texte;
    nettoye.NettoieBlancs();
    if (nettoye.EstVide()) return formes;
    const std::string tape = nettoye.PreteCString(UniChaine::kCodageMacRoman);
    if (tape.empty()) return formes;
    // The typed text is always among the forms, with or without a dictionary, so an empty result
    // means only that there was nothing to search.
    formes.push_back(tape);
    const auto ajoute = [&formes](const std::string& f) {
        if (!f.empty() && std::find(formes.begin(), formes.end(), f) == formes.end()) formes.push_back(f);
    };
    Analex* analex = monInterfaceAnalex != nullptr ? monInterfaceAnalex->DonneAnalex() : nullptr;
    // Inflections are looked up for a single word only; a text with an inner space is searched as
    // typed.
    if (flexions && analex != nullptr && tape.find(' ') == std::string::npos) {
        const UniChaine plie = nettoye.DonneChaineMinusculiseSansAccents();
        const int motif = MotifCasse(nettoye);
        const std::string minuscule = nettoye.Minusculise().PreteCString(UniChaine::kCodageMacRoman);
        std::vector<std::string> graphies{tape};
        // Unless the exact form is required, the small-letter spelling is analysed too, so that a
        // capital typed at the start does not hide the word's readings.
        if (!formeExacte && minuscule != tape) graphies.push_back(minuscule);
        static constexpr int kCapacite = 8192;
        // The readings live in this pool until the end of the block; the forms kept are copied
        // into strings and outlive it.
        Tas tasLectures(8192, 8192);
        std::vector<char> tampon(kCapacite);
        for (const std::string& g : graphies) {
            // In a pool of the search's own: the requests' pool holds the
            // readings of the cached dictionary results.
            Liste* lectures = analex->AnalyseForme(g.c_str(), static_cast<int>(g.size()), true, false, true, false,
                                                   false, false, 6, &tasLectures, nullptr, 0);
            for (const Cellule* c = lectures != nullptr ? lectures->Debut : nullptr; c != nullptr; c = c->suivant) {
                auto* mot = static_cast<Mot*>(c->donnee);
                if (mot == nullptr) continue;
                // The reading is spelled like the text when one of its
                // lexicon forms is: exactly, or without case and accents.
                tampon[0] = 0;
                const char* flechies = mot->DonneFormesFlechies(tampon.data(), kCapacite);
                if (flechies == nullptr || *flechies == 0) continue;
                // The forms are held back until all have been compared, because the one that
                // matches the text may be the last.
                std::vector<UniChaine> pieces;
                bool pareille = false;
                // The forms are separated by spaces; n is the length of the current one, and runs
                // of spaces are skipped.
                for (const char* p = flechies; *p != 0;) {
                    const char* fin = std::strchr(p, ' ');
                    const std::size_t n = fin != nullptr ? static_cast<std::size_t>(fin - p) : std::strlen(p);
                    if (n > 0) {
                        pieces.emplace_back(std::string(p, n).c_str(), UniChaine::kCodageMacRoman);
                        const UniChaine& f = pieces.back();
                        pareille =
                            pareille || (formeExacte ? f == nettoye : f.DonneChaineMinusculiseSansAccents() == plie);
                    }
                    p += n;
                    while (*p == ' ') ++p;
                }
                if (!pareille) continue;
                // One match brings in every form of the reading, in the case of the typed text.
                // For "ALLONS" and a reading with the forms "aller allons", "ALLER" is added and
                // "ALLONS" is already there.
                for (const UniChaine& f : pieces)
                    ajoute(AppliqueCasse(f, motif).PreteCString(UniChaine::kCodageMacRoman));
            }
        }
    }
    // The typed text may lose its first place here: callers must not take the first form for it.
    TriePlusLonguesDabord(formes);
    return formes;
}

void CtrlCorrecteur::EffectueRecherche(const UniChaine& texte)
{
    monTexteRecherche = texte;
    // The list is emptied before the pool, as its cells point to strings held there.
    mesFormesRecherche->Vide();
    monTasRecherche->Vide();
    // The search settings: case and accents kept (the exact form), the
    // inflected forms asked for.
    const Prefs* prefs = Prefs::DonneInstance();
    // Without Prefs the search ignores case and accents and includes the inflections.
    const bool exacte = prefs != nullptr && prefs->mesReglagesPrisme.respecterCasse != 0;
    const bool flexions = prefs == nullptr || prefs->mesReglagesPrisme.flexions != 0;
    const std::vector<std::string> formes = DonneFormesRecherche(texte, exacte, flexions);
    if (formes.empty()) monTexteRecherche = UniChaine();
    // Copied into the search pool, because the local strings end with this method.
    for (const std::string& f : formes) mesFormesRecherche->AjouteFin(monTasRecherche->CopieChaine(f.data(), f.size()));
    // The sentences are marked before PrismeReglagesChanges, which leads through ChoisisPrisme to
    // SurligneRecherche and its reading of mesPlagesRecherche. They are visited even when no form
    // is left.
    for (const Cellule* c = mesAffichages != nullptr ? mesAffichages->Debut : nullptr; c != nullptr; c = c->suivant)
        if (auto* a = static_cast<Affichage*>(c->donnee); a != nullptr) a->MarqueRecherche();
    PrismeReglagesChanges(true, false);
}

void CtrlCorrecteur::SurligneRecherche()
{
    if (!monFiltreEstActif || DonnePrismeCourant() != kPrismeRechercheLibre || mesAffichages == nullptr) return;
    for (const Cellule* c = mesAffichages->Debut; c != nullptr; c = c->suivant) {
        const auto* a = static_cast<const Affichage*>(c->donnee);
        if (a == nullptr || !a->EstAffichable()) continue;
        for (const Cellule* p = a->mesPlagesRecherche.Debut; p != nullptr; p = p->suivant) {
            // The cell's pointer is not an address but two 16-bit offsets from the start of the
            // sentence, the beginning in the high half and the end in the low half. For a sentence
            // at 100, 0x00050009 covers 105 to 109.
            const auto plage = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p->donnee));
            SurligneIntervalle(a->maPosition + static_cast<std::int32_t>(plage >> 16),
                               a->maPosition + static_cast<std::int32_t>(plage & 0xFFFF), false, kPrismeRechercheLibre);
        }
    }
}

void CtrlCorrecteur::SurlignePrisme()
{
    if (!monFiltreEstActif || DonnePrismeCourant() == kPrismeRechercheLibre || mesAffichages == nullptr) return;
    // The cursor itself is handed to DonnePlagesPrisme, so a plain loop over the cells would not
    // do here.
    IterListe curseur(mesAffichages);
    void* v = nullptr;
    while (curseur.Suivant(&v) && v != nullptr) {
        auto* a = static_cast<Affichage*>(v);
        if (!a->EstAffichable()) continue;
        std::vector<std::int32_t> plages;
        a->DonnePlagesPrisme(Affichage::kModeMontre, curseur, plages);
    }
}

// ---- Quick settings

namespace {

// Returns a reference so that the same field number serves to write both the current settings and
// the saved ones. Any number other than 0, 1 or 2 means the hiatus field.
std::uint8_t& ChampRapide(_ReglagesRapides& r, int champ)
{
    switch (champ) {
        case 0: return r.afficherAlertesTypographie;
        case 1: return r.afficherAlertes;
        case 2: return r.afficherAmbiguites;
        default: return r.afficherHiatus;
    }
}

}  // namespace

namespace {

void ChangeRapide(CtrlCorrecteur& ctrl, int champ, bool valeur)
{
    // Set 0 is saved with the documents settings and set 1 with the courriels settings.
    const int jeu = ctrl.monJeuReglages & 1;
    ChampRapide(ctrl.mesReglagesRapides[jeu], champ) = valeur ? 1 : 0;
    if (Prefs* prefs = Prefs::DonneInstance(); prefs != nullptr) {
        ChampRapide(jeu == 0 ? prefs->documents : prefs->courriels, champ) = valeur ? 1 : 0;
        prefs->EcrisPrefs();
    }
}

}  // namespace

void CtrlCorrecteur::ChoisisModulateurTypo(bool valeur)
{
    // The setting is stored before the sentences are recomputed; the other three modulators keep
    // this order.
    ChangeRapide(*this, 0, valeur);
    AppliqueModulateurs(true, false, false);
}

void CtrlCorrecteur::ChoisisModulateurAlertes(bool valeur)
{
    ChangeRapide(*this, 1, valeur);
    // Typography and alerts share the first flag, since both change the detections.
    AppliqueModulateurs(true, false, false);
}

void CtrlCorrecteur::ChoisisModulateurAmbig(bool valeur)
{
    ChangeRapide(*this, 2, valeur);
    AppliqueModulateurs(false, true, false);
}

void CtrlCorrecteur::ChoisisModulateurHiatus(bool valeur)
{
    ChangeRapide(*this, 3, valeur);
    AppliqueModulateurs(false, false, true);
}

void CtrlCorrecteur::ChoisisJeu(std::uint8_t jeu)
{
    const _ReglagesRapides avant = mesReglagesRapides[monJeuReglages & 1];
    // Only the lowest bit counts, which keeps the index within the two sets.
    monJeuReglages = jeu & 1;
    const _ReglagesRapides& apres = mesReglagesRapides[monJeuReglages];
    // Only the differences between the two sets are applied; if they agree, nothing is recomputed.
    const bool typo = avant.afficherAlertesTypographie != apres.afficherAlertesTypographie ||
                      avant.afficherAlertes != apres.afficherAlertes;
    const bool ambig = avant.afficherAmbiguites != apres.afficherAmbiguites;
    const bool hiatus = avant.afficherHiatus != apres.afficherHiatus;
    if (typo)
        AppliqueModulateurs(true, ambig, hiatus);
    else if (ambig)
        AppliqueModulateurs(false, true, hiatus);
    else if (hiatus)
        AppliqueModulateurs(false, false, true);
}

void CtrlCorrecteur::AppliqueModulateurs(bool typoOuAlertes, bool ambiguites, bool hiatus)
{
    ValideEditionEnCours();
    const Affichage* courant = jAiUneDetectionCourante ? DonneAffichageCourant() : nullptr;
    // Kept for comparison at the end, because updating the choices can change the current analysis
    // of the sentence.
    const std::int16_t analyseAvant = courant != nullptr ? courant->monAnalyseCourante : -1;
    // The statistics are emptied and counted again: the repetition count
    // must not run meanwhile, and runs again after.
    ArreteStatsRepetitions();
    VideStatistiques(false);
    for (const Cellule* c = mesAffichages != nullptr ? mesAffichages->Debut : nullptr; c != nullptr; c = c->suivant) {
        auto* a = static_cast<Affichage*>(c->donnee);
        if (a == nullptr) continue;
        // The detections follow the typographic and alert settings, the
        // choices the ambiguities, the sentence marks the partial analyses;
        // drawn once for all sentences below.
        if ((typoOuAlertes || ambiguites) && a->EstAffichable()) {
            // The choices are updated before the detections are recalculated, so that these follow
            // the new choice.
            if (ambiguites) a->ActualiseChoix();
            a->RecalculeDetections();
        }
        // Also done for sentences that cannot be displayed; a change of hiatus alone needs no more
        // than this.
        if (typoOuAlertes || ambiguites || hiatus) a->MetsAJourSoulignes(false);
    }
    ResouligneTout(nullptr, nullptr);
    // ResouligneTout has just redone the underlining, so the search highlights are laid again on
    // top.
    SurligneRecherche();
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->ActualiseListeDetections();
    }
    // If the current sentence changed its analysis, the current detection is shown anew; otherwise
    // an open tooltip and the commands are enough.
    if (courant != nullptr && courant->monAnalyseCourante != analyseAvant) {
        MontreCourant();
    } else {
        if (TooltipEstMontre()) RafraichisTooltip(false);
        CalculeCommandes();
    }
    LanceStatsRepetitions();
}

// ---- Quoted passages

void CtrlCorrecteur::SouligneCitations(Affichage* affichage, bool surligne, bool tout)
{
    if (affichage == nullptr) return;
    Liste passages;
    // Runs before the highlighting test, so the passages are calculated even when none will be
    // highlighted.
    CalculeCitations(&passages, affichage, tout);
    if (!surligne || !monFiltreEstActif || DonnePrismeCourant() != kPrismeCitations) return;
    for (const Cellule* c = passages.Debut; c != nullptr; c = c->suivant)
        if (const auto* p = static_cast<const sPlageCitation*>(c->donnee); p != nullptr)
            SurligneIntervalle(p->debut, p->fin, false, 0);
}
