/*
 * Lays out a panel of text counts with a small cost calculator below them and keeps both up to
 * date. The constructor creates the controls and hooks their actions; awakeFromNib then mends the
 * stored preferences and copies them into the controls; rafraichirAffichage asks the controller
 * for new counts and rewrites the labels. The unit and the currency are shared through the
 * preference store: the pop-up handlers write them there first, and calculeTotal reads them back.
 * The amount goes the other way, from its field to the store, whenever the total is computed.
 */
#include "app/corrector/window/StatistiquesContenuView.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/shell/PreferencesAlertes.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/ui/BoutonDeroulant.h"
#include "platform/ui/Controle.h"
#include "settings/Prefs.h"

using plat::ValeurPref;
using plat::ui::BoutonDeroulant;
using plat::ui::Controle;
using plat::ui::GenreControle;
using plat::ui::Rect;

namespace {

constexpr const char* kCleDevise = "calculDevise";
constexpr const char* kCleFrequence = "calculFrequenceIndex";
constexpr const char* kCleTaux = "calculTauxHoraire";

// Not owned: whoever installs a store keeps it alive as long as a panel may use it. Null means
// none installed, and defauts() then looks further.
std::atomic<plat::PreferencesUtilisateur*> gDefauts{nullptr};

// The panel's own store when the application installed none: in memory,
// in a folder that is never written.
plat::PreferencesUtilisateur& DefautsEnMemoire()
{
    // One store serves all the panels that fall back on it, so a choice made in one is found by
    // the next; call_once keeps two threads from creating it twice.
    static std::once_flag fait;
    static std::unique_ptr<plat::PreferencesUtilisateur> defauts;
    std::call_once(
        fait, [] { defauts = std::make_unique<plat::PreferencesUtilisateur>("elvorin.statistiques", std::string()); });
    return *defauts;
}

std::string Utf8(const UniChaine& u)
{
    // The null test matters: building a std::string from a null pointer is undefined.
    const char* s = u.PreteCString(UniChaine::kCodageUTF8);
    return s != nullptr ? s : "";
}

}  // namespace

// The order here is the order of the pop-up's items. The strings themselves are stored as the
// preference and matched by title, so a changed string makes awakeFromNib replace the value a user
// had stored.
const std::vector<std::string>& StatistiquesContenuView::devises()
{
    static const std::vector<std::string> kDevises{"$", "\xC2\xA5", "\xC2\xA3", "\xE2\x82\xAC"};
    return kDevises;
}

// Takes effect at once for panels already open, since defauts() looks the store up again at each
// call. Null goes back to the other stores.
void StatistiquesContenuView::MetsDefauts(plat::PreferencesUtilisateur* defauts)
{
    gDefauts.store(defauts);
}

// The store set by MetsDefauts wins, then the one installed for the alerts, then the one in
// memory; the result is therefore never null, and callers dereference it without a test.
plat::PreferencesUtilisateur* StatistiquesContenuView::defauts() const
{
    if (plat::PreferencesUtilisateur* d = gDefauts.load(); d != nullptr) return d;
    if (plat::PreferencesUtilisateur* d = PreferencesAlertes::Installees(); d != nullptr) return d;
    return &DefautsEnMemoire();
}

Controle& StatistiquesContenuView::Etiquette(const char* identifiant, Rect cadre)
{
    Controle& c = AjouteNouvelle<Controle>(GenreControle::Etiquette, cadre);
    c.MetsIdentifiant(identifiant);
    return c;
}

// Places the controls from top to bottom, y falling from row to row. For a height of 400 the
// counts stand at 370, 350, 330, 310 and 290, the averages at 260, 240 and 220, the calculator's
// title at 184, its fields at 160 and the total at 134.
StatistiquesContenuView::StatistiquesContenuView(Rect cadre) : PanneauDetails(cadre)
{
    const double l = cadre.largeur;
    const double h = cadre.hauteur;
    // Each row ties two identifiers to the two members that receive the new labels, so adding a
    // row here creates, names and stores its pair in one go.
    struct Ligne {
        const char* nombre;
        const char* texte;
        Controle** champNombre;
        Controle** champTexte;
    } lignes[] = {
        {"monNbParagraphes", "monTexteParagraphes", &monNbParagraphes, &monTexteParagraphes},
        {"monNbPhrases", "monTextePhrases", &monNbPhrases, &monTextePhrases},
        {"monNbMots", "monTexteMots", &monNbMots, &monTexteMots},
        {"monNbCarSansEspaces", "monTexteCarSansEspaces", &monNbCarSansEspaces, &monTexteCarSansEspaces},
        {"monNbCar", "monTexteCar", &monNbCar, &monTexteCar},
        {"monNbPhrasesParParagraphe", "monTextePhrasesParParagraphe", &monNbPhrasesParParagraphe,
         &monTextePhrasesParParagraphe},
        {"monNbMotsParPhrase", "monTexteMotsParPhrase", &monNbMotsParPhrase, &monTexteMotsParPhrase},
        {"monNbCarParMot", "monTexteCarParMot", &monNbCarParMot, &monTexteCarParMot},
    };
    double y = h - 30;
    int i = 0;
    for (const Ligne& ligne : lignes) {
        // i counts the rows already placed: the sixth row, index 5, is the first average.
        if (i++ == 5) y -= 10;  // the averages apart
        *ligne.champNombre = &Etiquette(ligne.nombre, Rect{10, y, 50, 17});
        *ligne.champTexte = &Etiquette(ligne.texte, Rect{64, y, l - 74, 17});
        y -= 20;
    }
    y -= 16;
    Etiquette("calculateur", Rect{10, y, l - 20, 17}).MetsTitre("Calcul du coût");
    y -= 24;
    monChampMontant = &AjouteNouvelle<Controle>(GenreControle::Champ, Rect{10, y, 60, 19});
    monChampMontant->MetsIdentifiant("monChampMontant");
    monChampMontant->MetsAction([this](Controle&) { controlTextDidChange(); });
    monChampDevise = &AjouteNouvelle<BoutonDeroulant>(Rect{74, y, 36, 19});
    monChampDevise->MetsIdentifiant("monChampDevise");
    for (const std::string& devise : devises()) monChampDevise->AjouteElement(devise);
    monChampDevise->MetsAction([this](Controle&) {
        if (const BoutonDeroulant::Element* e = monChampDevise->ElementChoisi()) choisisDevise(e->titre);
    });
    Etiquette("par", Rect{114, y, 24, 17}).MetsTitre("par");
    monChampFrequence = &AjouteNouvelle<BoutonDeroulant>(Rect{140, y, l - 150, 19});
    monChampFrequence->MetsIdentifiant("monChampFrequence");
    // The position in this list is what gets stored as the unit, and calculeTotal switches on it.
    // Reordering the items means changing that switch, and it alters the meaning of indexes
    // already stored.
    mesItemsFrequence = {"caractère (avec espaces)", "caractère (sans espaces)", "mot", "phrase", "paragraphe"};
    for (std::size_t i = 0; i < mesItemsFrequence.size(); ++i)
        monChampFrequence->AjouteElement(mesItemsFrequence[i], static_cast<long>(i));
    monChampFrequence->MetsAction([this](Controle&) { choisisFrequence(monChampFrequence->IndexChoisi()); });
    y -= 26;
    Etiquette("total", Rect{10, y, 40, 17}).MetsTitre("Total :");
    monChampTotal = &Etiquette("monChampTotal", Rect{54, y, l - 64, 17});
}

// Replaces stored values that the controls could not show before reading them back, so the lines
// at the end can rely on them. It leaves the total alone; the next calculeTotal fills it.
void StatistiquesContenuView::awakeFromNib()
{
    plat::PreferencesUtilisateur& d = *defauts();
    const std::optional<std::string> devise = d.DonneChaine(kCleDevise);
    // A stored currency counts as good when it equals one of devises() exactly.
    bool deviseBonne = false;
    if (devise)
        for (const std::string& s : devises()) deviseBonne = deviseBonne || *devise == s;
    if (!deviseBonne) {
        // The euro for the regions that use it (Belgium, France), else the
        // dollar.
        int region = 0;
        // Without a preferences instance the region stays 0, which leads to the dollar.
        if (const Prefs* prefs = Prefs::DonneInstance(); prefs != nullptr) {
            _Reglages r;
            prefs->CopieReglages(r);
            region = r.auteur.region;
        }
        d.Mets(kCleDevise, ValeurPref::Chaine(region == 1 || region == 2 ? "\xE2\x82\xAC" : "$"));
    }
    const std::optional<std::int64_t> frequence = d.DonneEntier(kCleFrequence);
    // Absent or outside 0 to 4, the unit becomes 2, the word.
    if (!frequence || *frequence < 0 || *frequence >= static_cast<std::int64_t>(mesItemsFrequence.size()))
        d.Mets(kCleFrequence, ValeurPref::Entier(2));
    const std::optional<double> taux = d.DonneReel(kCleTaux);
    // A negative rate is reset to 0; an absent one is not written, just shown as 0,00.
    if (taux && *taux < 0) d.Mets(kCleTaux, ValeurPref::Reel(0));
    monChampMontant->MetsTitre(FormateMontant(d.DonneReel(kCleTaux).value_or(0)));
    monChampDevise->SelectionneIndex(monChampDevise->IndexDeTitre(d.DonneChaine(kCleDevise).value_or("$")));
    monChampFrequence->SelectionneIndex(static_cast<int>(d.DonneEntier(kCleFrequence).value_or(2)));
}

void StatistiquesContenuView::choisisFrequence(int index)
{
    // An index outside the list, such as a negative one for no choice, changes nothing.
    if (index < 0 || index >= static_cast<int>(mesItemsFrequence.size())) return;
    // Stored before calculeTotal runs, because that method reads the unit from the store and not
    // from the pop-up.
    defauts()->Mets(kCleFrequence, ValeurPref::Entier(index));
    monChampFrequence->SelectionneIndex(index);
    calculeTotal();
}

// Accepts a string of devises() and ignores any other, leaving the store, the pop-up and the total
// as they were.
void StatistiquesContenuView::choisisDevise(const std::string& devise)
{
    for (const std::string& s : devises()) {
        if (s != devise) continue;
        defauts()->Mets(kCleDevise, ValeurPref::Chaine(devise));
        monChampDevise->SelectionneIndex(monChampDevise->IndexDeTitre(devise));
        calculeTotal();
        return;
    }
}

// Formats the absolute value with two decimals, regroups the integer digits, then puts the sign
// back. 1234.5 gives "1234.50", then "1 234,50"; an infinite or undefined amount gives "0,00".
std::string StatistiquesContenuView::FormateMontant(double montant)
{
    if (!std::isfinite(montant)) montant = 0;
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.2f", std::fabs(montant));
    std::string chiffres = tampon;
    const std::size_t point = chiffres.find('.');
    std::string entiers = chiffres.substr(0, point);
    std::string r;
    for (std::size_t i = 0; i < entiers.size(); ++i) {
        // A space goes in where the digits left are a multiple of three: in "1234", at i = 1 three
        // are left, so it falls before the 2. The test on i avoids a leading space for "123".
        if (i > 0 && (entiers.size() - i) % 3 == 0) r += ' ';
        r += entiers[i];
    }
    r += ',';
    r += chiffres.substr(point + 1);
    // A total that rounds to zero reads without sign.
    if (montant < 0 && r.find_first_not_of("0, ") != std::string::npos) r = "-" + r;
    return r;
}

// Undoes FormateMontant's grouping and comma, so an amount it wrote can be read back: "1 234,50"
// becomes "1234.50", then 1234.5. A minus sign is kept.
double StatistiquesContenuView::LisMontant(const std::string& texte)
{
    std::string s;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == ' ') continue;
        // The no-break space is two bytes in UTF-8, C2 A0. The second has to be checked, since C2
        // also begins other characters such as the pound sign.
        if (static_cast<unsigned char>(c) == 0xC2 && i + 1 < texte.size() &&
            static_cast<unsigned char>(texte[i + 1]) == 0xA0) {
            ++i;
            continue;
        }
        s += c == ',' ? '.' : c;
    }
    if (s.empty()) return 0;
    char* fin = nullptr;
    const double v = std::strtod(s.c_str(), &fin);
    // The number must take up the whole text: "12 mots" is reduced to "12mots", the reading stops
    // at the m, and the result is 0 rather than 12.
    if (fin == nullptr || *fin != '\0' || !std::isfinite(v)) return 0;
    return v;
}

// 250 words at 0,12 give "30,00 $" when the dollar is stored. It needs mesStatsContenu to be
// filled beforehand, and reads the unit and currency from the store.
void StatistiquesContenuView::calculeTotal()
{
    plat::PreferencesUtilisateur& d = *defauts();
    const double montant = LisMontant(monChampMontant->Titre());
    // The rate is stored with float precision, while the total below uses the double just read.
    d.Mets(kCleTaux, ValeurPref::Reel(static_cast<float>(montant)));
    std::int32_t nombre = 0;
    // The cases follow the order of mesItemsFrequence; an index outside it leaves the count at 0,
    // hence a total of 0,00.
    switch (d.DonneEntier(kCleFrequence).value_or(2)) {
        case 0: nombre = mesStatsContenu.nbCarac; break;
        case 1: nombre = mesStatsContenu.nbCarSansEsp; break;
        case 2: nombre = mesStatsContenu.nbMots; break;
        case 3: nombre = mesStatsContenu.nbPhrases; break;
        case 4: nombre = mesStatsContenu.nbParag; break;
        default: break;
    }
    monChampTotal->MetsTitre(FormateMontant(static_cast<double>(nombre) * montant) + " " +
                             d.DonneChaine(kCleDevise).value_or(""));
}

void StatistiquesContenuView::rafraichirAffichage()
{
    // Comes before calculeTotal, which multiplies by these counts. With no controller the previous
    // counts stay and are shown again.
    if (monCtrlCorrecteur != nullptr) monCtrlCorrecteur->DonneStatsContenu(mesStatsContenu);
    calculeTotal();
    const sStatsContenu& s = mesStatsContenu;
    // These three arrays run in parallel with s.noms: the same index must mean the same count in
    // all four.
    const std::int32_t nombres[] = {s.nbParag, s.nbPhrases, s.nbMots, s.nbCarSansEsp, s.nbCarac};
    Controle* champsNombres[] = {monNbParagraphes, monNbPhrases, monNbMots, monNbCarSansEspaces, monNbCar};
    Controle* champsTextes[] = {monTexteParagraphes, monTextePhrases, monTexteMots, monTexteCarSansEspaces,
                                monTexteCar};
    for (int i = 0; i < 5; ++i) {
        champsNombres[i]->MetsTitre(std::to_string(nombres[i]));
        champsTextes[i]->MetsTitre(Utf8(s.noms[i]));
    }
    Controle* champsMoyennes[] = {monNbPhrasesParParagraphe, monNbMotsParPhrase, monNbCarParMot};
    Controle* champsUnites[] = {monTextePhrasesParParagraphe, monTexteMotsParPhrase, monTexteCarParMot};
    for (int i = 0; i < 3; ++i) {
        champsMoyennes[i]->MetsTitre(Utf8(s.moyennes[i]));
        champsUnites[i]->MetsTitre(Utf8(s.unites[i]));
    }
    MetsBesoinAffichage();
}

// Searches the direct subviews and stops at the first match. A subview with that identifier that
// is not a Controle also gives null.
Controle* StatistiquesContenuView::champ(const std::string& identifiant) const
{
    for (const auto& v : SousVues())
        if (v->Identifiant() == identifiant) return dynamic_cast<Controle*>(v.get());
    return nullptr;
}
