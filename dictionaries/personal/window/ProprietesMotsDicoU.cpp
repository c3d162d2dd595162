/*
 * Builds the properties panel and translates between its controls and the stored form of a word:
 * attribute bytes, verb model and Latin phrase category. Clicks update the panel first where it
 * keeps a choice of its own, then go to maLogique when one is set; the setters called from outside
 * change the controls without telling it. Radio rows live in matrices whose chosen row is the
 * value read back. The verb note fades in through a timer that re-arms itself, and the destructor
 * cancels it.
 */
#include "dictionaries/personal/window/ProprietesMotsDicoU.h"

#include <chrono>

#include "app/corrector/window/CaseRadio.h"
#include "app/shell/DTextView.h"
#include "app/shell/RemplisTexteAttribueDeFlux.h"
#include "app/shell/TextesBulles.h"
#include "base/styled/oSTstream.h"
#include "base/text/UniChaine.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/personal/AjoutDico.h"
#include "dictionaries/personal/LigneDicoPerso.h"
#include "dictionaries/personal/window/BoutonMorpho.h"
#include "dictionaries/personal/window/FondVueMorpho.h"
#include "dictionaries/personal/window/TextFieldNouveauMot.h"

using plat::ui::Controle;
using plat::ui::EtatControle;
using plat::ui::GenreControle;
using plat::ui::Point;
using plat::ui::Rect;
using plat::ui::Vue;

namespace {

// Check numbers.
enum : int {
    // These numbers are indices into mesChecks and must stay consecutive from 0. They are also
    // what the logic receives in ActiveCheckAssocie.
    kVille_NP = 0,
    kIle_NP,
    kPaysRegion_NP,
    kLangue_NP,
    kOdonyme_NP,
    kAnimal_NC,
    kChose_NC,
    kPersonne_NC,
    kEntiteNonComptable_NC,
    kFoncSoc_NC,
    kHabitant_Adj,
    kLangueParlee_Adj,
    kLieu_Adv,
    kTemps_Adv,
    kManiere_Adv,
    kEntite_SA,
    kFoncSoc_SA,
    // Kept last: onActiveLesControles takes the boxes before it in a loop and adds this one
    // separately.
    kDicoDefSlmt,
};

constexpr double kLigne = 22;
constexpr double kLargeurPanneau = 288;
// The accept buttons end at 132 + 24 = 156, so the options start 8 points below them.
constexpr double kHautOptions = 164;
constexpr auto kPasFondu = std::chrono::milliseconds(10);

// The order gives the form codes: 0 and 1 masculine, 2 and 3 feminine, singular before plural in
// each pair. Tests such as code < 2 depend on it.
constexpr const char* kNomsMorpho[4] = {"m. sing.", "m. plur.", "f. sing.", "f. plur."};
constexpr const char* kIdentifiantsMorpho[4] = {"maMorpho_ms", "maMorpho_mp", "maMorpho_fs", "maMorpho_fp"};
constexpr const char* kIdentifiantsIcones[4] = {"maMorphoIcone_ms", "maMorphoIcone_mp", "maMorphoIcone_fs",
                                                "maMorphoIcone_fp"};

// Keeps an index within the arrays of four forms: 2 stays 2, while 7 or -1 falls back to 0, the
// masculine singular.
int Code(int code)
{
    return code >= 1 && code <= 3 ? code : 0;
}

bool Allume(const Controle* c)
{
    return c != nullptr && c->Etat() == EtatControle::Allume;
}

// A null control is ignored, which lets callers pass the result of check() without testing it.
void Mets(Controle* c, bool allume)
{
    if (c != nullptr) c->MetsEtat(allume ? EtatControle::Allume : EtatControle::Eteint);
}

// The note's view is read only: the person's keys change nothing in it.
class NoteEnLecture : public DelegueTexte {
public:
    bool shouldChangeTextInRange(std::int32_t, std::int32_t, const std::u16string&) override { return false; }
};

// One instance for all panels: it has no state, and it lives until the program ends.
NoteEnLecture gNoteEnLecture;

}  // namespace

Controle& ProprietesMotsDicoU::Case(Vue& vue, Rect cadre, const char* titre, const char* identifiant)
{
    auto& c = vue.AjouteNouvelle<Controle>(GenreControle::Case, cadre);
    c.MetsTitre(titre);
    c.MetsIdentifiant(identifiant);
    return c;
}

// Builds the rows and lights the first, but attaches no action: the matrix is still a local here,
// and the actions need the address of the member it is returned into.
ProprietesMotsDicoU::Matrice ProprietesMotsDicoU::Rangees(Vue& vue, Point origine, double largeur,
                                                          const std::vector<std::string>& titres,
                                                          const char* identifiant)
{
    // The rows in a view of their own inside another: a back end groups
    // the radio buttons it finds around a row's superview, so each set is
    // one group and choosing in one leaves the others as they are.
    const double hauteur = static_cast<double>(titres.size()) * kLigne;
    auto& groupe = vue.AjouteNouvelle<Vue>(Rect{origine.x, origine.y, largeur, hauteur});
    groupe.MetsIdentifiant(identifiant);
    auto& rangees = groupe.AjouteNouvelle<Vue>(Rect{0, 0, largeur, hauteur});
    Matrice m;
    for (std::size_t i = 0; i < titres.size(); ++i) {
        auto& r = rangees.AjouteNouvelle<CaseRadio>(Rect{2, static_cast<double>(i) * kLigne, largeur - 2, 20});
        r.MetsTitre(titres[i]);
        r.MetsIdentifiant(std::string(identifiant) + "_" + std::to_string(i));
        // The tag is the row's index, which the click action reads back to know what was chosen.
        r.MetsTag(static_cast<long>(i));
        m.rangees.push_back(&r);
    }
    Mets(m.rangees.empty() ? nullptr : m.rangees[0], true);
    return m;
}

// Builds all the controls, the hidden ones included, so that the other methods can use their
// pointers without testing them. The actions capture this and the addresses of the matrices, so
// the object must stay where it was built.
ProprietesMotsDicoU::ProprietesMotsDicoU(Vue& vue)
{
    // The forms' panel: the four forms on their ground, each row its button
    // and its field, the pair boxes below; the accept buttons under it.
    monPanneauMorpho = &vue.AjouteNouvelle<Vue>(Rect{0, 0, kLargeurPanneau, 128});
    monPanneauMorpho->MetsIdentifiant("monPanneauMorpho");
    Vue& formes = *monPanneauMorpho;
    // Four rows 26 points apart less the last gap make 100 points, which leaves the pair boxes at
    // 106 outside the ground.
    monFondMorpho = &formes.AjouteNouvelle<FondVueMorpho>(Rect{0, 0, kLargeurPanneau, 4 * (kLigne + 4) - 4});
    for (int code = 0; code < 4; ++code) {
        const double y = code * (kLigne + 4);
        auto& bouton = formes.AjouteNouvelle<BoutonMorpho>(Rect{0, y, 64, 22});
        bouton.MetsTitre(kNomsMorpho[code]);
        bouton.MetsIdentifiant(kIdentifiantsIcones[code]);
        // The help texts of the masculine and of the feminine forms.
        bouton.MetsBulle(DonneTexteBulle(code < 2 ? 35 : 36).PreteCString(UniChaine::kCodageUTF8));
        bouton.MetsTaillePolice(11);
        bouton.MetsAction([this](Controle& c) { CliqueSurIconeMorpho(c); });
        mesIconesMorpho[static_cast<std::size_t>(code)] = &bouton;
        auto& champ = formes.AjouteNouvelle<TextFieldNouveauMot>(Rect{70, y, kLargeurPanneau - 70, 22});
        champ.MetsIdentifiant(kIdentifiantsMorpho[code]);
        // The logic is looked up when the text changes and not now, so it may be attached after
        // the panel is built.
        champ.MetsQuandChange([this] {
            if (maLogique != nullptr) maLogique->VerifieFormes();
        });
        mesMorphos[static_cast<std::size_t>(code)] = &champ;
    }
    monCheckMorphoMasculin = &Case(formes, Rect{0, 106, 110, 20}, "Masculin", "monCheckMorphoMasculin");
    monCheckMorphoFeminin = &Case(formes, Rect{120, 106, 110, 20}, "Féminin", "monCheckMorphoFeminin");
    for (Controle* c : {monCheckMorphoMasculin, monCheckMorphoFeminin})
        c->MetsAction([this](Controle& e) { CliqueSurIconeMorpho(e); });
    monBoutonAccepterMorpho = &vue.AjouteNouvelle<Controle>(GenreControle::Bouton, Rect{0, 132, 140, 24});
    monBoutonAccepterMorpho->MetsTitre("Accepter les formes");
    monBoutonAccepterMorpho->MetsIdentifiant("monBoutonAccepterMorpho");
    monBoutonAccepterGraphie = &vue.AjouteNouvelle<Controle>(GenreControle::Bouton, Rect{148, 132, 140, 24});
    monBoutonAccepterGraphie->MetsTitre("Accepter la graphie");
    monBoutonAccepterGraphie->MetsIdentifiant("monBoutonAccepterGraphie");
    for (Controle* b : {monBoutonAccepterMorpho, monBoutonAccepterGraphie}) {
        // Accepting is recorded by disabling both buttons, whichever was clicked;
        // utilisateurAAccepte reads that state.
        b->MetsAction([this](Controle&) {
            monBoutonAccepterMorpho->MetsActif(false);
            monBoutonAccepterGraphie->MetsActif(false);
        });
        b->MetsCachee(true);
    }

    // The options of each category, one box each, below the forms.
    const Rect boite{0, kHautOptions, kLargeurPanneau, 150};
    // The boxes share one rectangle and all start hidden; montreOptions reveals one of them. Box i
    // serves category i + 1.
    for (std::size_t i = 0; i < mesVuesCategorie.size(); ++i) {
        mesVuesCategorie[i] = &vue.AjouteNouvelle<Vue>(boite);
        mesVuesCategorie[i]->MetsIdentifiant("options_" + std::to_string(i + 1));
        mesVuesCategorie[i]->MetsCachee(true);
    }
    // Stores the box under its number, so the order in which boxes are created does not matter.
    const auto check = [&](int numero, Vue& v, Rect cadre, const char* titre, const char* identifiant) {
        mesChecks[static_cast<std::size_t>(numero)] = &Case(v, cadre, titre, identifiant);
    };
    // 1 adjective.
    Vue& adjectif = *mesVuesCategorie[0];
    check(kHabitant_Adj, adjectif, Rect{0, 0, 280, 20}, "Nom d’habitant", "monCheckHabitant_Adj");
    check(kLangueParlee_Adj, adjectif, Rect{20, kLigne, 260, 20}, "Langue parlée", "monCheckLangueParlee_Adj");
    // 2 adverb.
    Vue& adverbe = *mesVuesCategorie[1];
    check(kLieu_Adv, adverbe, Rect{0, 0, 280, 20}, "Lieu", "monCheckLieu_Adv");
    check(kTemps_Adv, adverbe, Rect{0, kLigne, 280, 20}, "Temps", "monCheckTemps_Adv");
    check(kManiere_Adv, adverbe, Rect{0, 2 * kLigne, 280, 20}, "Manière", "monCheckManiere_Adv");
    // 3 interjection.
    monType_Interj =
        Rangees(*mesVuesCategorie[2], Point{0, 0}, 140, {"Bruit", "Message", "Sensation"}, "monType_Interj");
    // 4 common noun.
    Vue& nom = *mesVuesCategorie[3];
    check(kAnimal_NC, nom, Rect{0, 0, 280, 20}, "Animal", "monCheckAnimal_NC");
    check(kChose_NC, nom, Rect{0, kLigne, 280, 20}, "Chose", "monCheckChose_NC");
    check(kEntiteNonComptable_NC, nom, Rect{20, 2 * kLigne, 260, 20}, "Entité non comptable",
          "monCheckEntiteNonComptable_NC");
    check(kPersonne_NC, nom, Rect{0, 3 * kLigne, 280, 20}, "Personne", "monCheckPersonne_NC");
    check(kFoncSoc_NC, nom, Rect{20, 4 * kLigne, 260, 20}, "Fonction sociale", "monCheckFoncSoc_NC");
    // 5 proper noun: the type's rows, the place and language boxes beside.
    Vue& propre = *mesVuesCategorie[4];
    monType_NP = Rangees(propre, Point{0, 0}, 140,
                         {"Famille", "Prénom", "Compagnie", "Marque", "Lieu", "Nom de peuple", "Autre"}, "monType_NP");
    // Shares its place with the language box's view below; afficheOptionNomPropre shows at most
    // one of the two.
    maVueOptionNomPropre_NomLieu = &propre.AjouteNouvelle<Vue>(Rect{150, 0, 138, 5 * kLigne});
    maVueOptionNomPropre_NomLieu->MetsIdentifiant("maVueOptionNomPropre_NomLieu");
    check(kVille_NP, *maVueOptionNomPropre_NomLieu, Rect{0, 0, 138, 20}, "Ville", "monCheckVille_NP");
    check(kIle_NP, *maVueOptionNomPropre_NomLieu, Rect{0, kLigne, 138, 20}, "Île", "monCheckIle_NP");
    check(kPaysRegion_NP, *maVueOptionNomPropre_NomLieu, Rect{0, 2 * kLigne, 138, 20}, "Pays, région",
          "monCheckPaysRegion_NP");
    check(kOdonyme_NP, *maVueOptionNomPropre_NomLieu, Rect{0, 3 * kLigne, 138, 20}, "Voie de circulation",
          "monCheckOdonyme_NP");
    maVueOptionNomPropre_Gentille = &propre.AjouteNouvelle<Vue>(Rect{150, 0, 138, 2 * kLigne});
    maVueOptionNomPropre_Gentille->MetsIdentifiant("maVueOptionNomPropre_Gentille");
    check(kLangue_NP, *maVueOptionNomPropre_Gentille, Rect{0, 0, 138, 20}, "Langue", "monCheckLangue_NP");
    // 6 acronym.
    Vue& sigle = *mesVuesCategorie[5];
    monType_SA = Rangees(sigle, Point{0, 0}, 140, {"Compagnie", "Chose", "Personne"}, "monType_SA");
    maVueOptionSigleAcron_Chose = &sigle.AjouteNouvelle<Vue>(Rect{150, 0, 138, kLigne});
    maVueOptionSigleAcron_Chose->MetsIdentifiant("maVueOptionSigleAcron_Chose");
    check(kEntite_SA, *maVueOptionSigleAcron_Chose, Rect{0, 0, 138, 20}, "Non comptable", "monCheckEntite_SA");
    maVueOptionSigleAcron_Personne = &sigle.AjouteNouvelle<Vue>(Rect{150, 0, 138, kLigne});
    maVueOptionSigleAcron_Personne->MetsIdentifiant("maVueOptionSigleAcron_Personne");
    check(kFoncSoc_SA, *maVueOptionSigleAcron_Personne, Rect{0, 0, 138, 20}, "Fonction sociale", "monCheckFoncSoc_SA");
    // 7 verb: the four models and the note of the one chosen.
    Vue& verbe = *mesVuesCategorie[6];
    // The labels come in Mac Roman and the controls take UTF-8. A row's index is the model number
    // that donneTypeModeleVerbeU returns.
    std::vector<std::string> modeles;
    for (int r = 0; r < kNbRangeesModelesVerbes; ++r)
        modeles.push_back(
            UniChaine(DonneNomDeRangee(r), UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8));
    maListeRBVModele_Verbe = Rangees(verbe, Point{0, 0}, 100, modeles, "maListeRBVModele_Verbe");
    maNoteModeleVerbe = &verbe.AjouteNouvelle<DTextView>(Rect{104, 0, kLargeurPanneau - 104, 150});
    maNoteModeleVerbe->MetsIdentifiant("maNoteModeleVerbe");
    // Refuses what the person types; afficheNoteModeleVerbeU writes to the storage directly.
    maNoteModeleVerbe->MetsDelegue(&gNoteEnLecture);
    // 8 Latin phrase: the two categories it may take.
    maListeCategorieLocLatine =
        Rangees(*mesVuesCategorie[7], Point{0, 0}, 140, {"Adjectif", "Adverbe"}, "maListeCategorieLocLatine");
    check(kDicoDefSlmt, vue, Rect{0, kHautOptions + 154, kLargeurPanneau, 20}, "Dictionnaires seulement",
          "monCheckDicoDefSlmt");

    // The radio rows choose through their matrix, then tell the logic.
    for (Matrice* m : {&maListeRBVModele_Verbe, &monType_Interj, &monType_NP, &monType_SA, &maListeCategorieLocLatine})
        for (Controle* r : m->rangees)
            r->MetsAction([this, m](Controle& c) {
                // The choice is recorded before the change is announced, because the handlers read
                // m.choisie.
                Choisis(*m, static_cast<int>(c.Tag()));
                ChangementDansProprietes(m);
            });
    // The boxes whose dependent box the logic enables.
    for (int numero : {kPersonne_NC, kChose_NC, kHabitant_Adj})
        mesChecks[static_cast<std::size_t>(numero)]->MetsAction([this, numero](Controle&) {
            // The box's own state is already switched by the click; what is left is to let the
            // logic enable or disable the box that depends on it.
            if (maLogique != nullptr) maLogique->ActiveCheckAssocie(numero);
        });
    // Brings the side views in line with the rows chosen at the start, since no click has done it
    // yet.
    afficheOptionNomPropre(monType_NP.choisie);
    afficheOptionSigleAcron(monType_SA.choisie);
}

// A pending timer holds this, so it must be cancelled before the object goes.
ProprietesMotsDicoU::~ProprietesMotsDicoU()
{
    // The timer only: the note's view may have gone with its window.
    if (monMinuteurNote != 0) plat::ui::Minuteur::Installe().Annule(monMinuteurNote);
}

// A row out of range changes nothing. Otherwise the whole matrix is redrawn, so exactly one row is
// lit whatever the state before; setting it does not call the logic.
void ProprietesMotsDicoU::Choisis(Matrice& m, int rangee)
{
    if (rangee < 0 || rangee >= static_cast<int>(m.rangees.size())) return;
    m.choisie = rangee;
    for (std::size_t i = 0; i < m.rangees.size(); ++i) Mets(m.rangees[i], static_cast<int>(i) == rangee);
}

// The sender is recognised by the address of its matrix. The logic hears of a new type before the
// side views change. Interjection rows have no branch: their choice is simply read later by
// donneAttributs.
void ProprietesMotsDicoU::ChangementDansProprietes(const Matrice* emetteur)
{
    if (emetteur == &monType_NP) {
        if (maLogique != nullptr) maLogique->ChangeTypeNomPropre(monType_NP.choisie);
        afficheOptionNomPropre(monType_NP.choisie);
    } else if (emetteur == &monType_SA) {
        if (maLogique != nullptr) maLogique->ChangeTypeAcronyme(monType_SA.choisie);
        afficheOptionSigleAcron(monType_SA.choisie);
    } else if (emetteur == &maListeRBVModele_Verbe) {
        if (maLogique != nullptr) maLogique->ChangeModeleVerbe();
    } else if (emetteur == &maListeCategorieLocLatine) {
        if (maLogique != nullptr) maLogique->RevalideFiche();
    }
}

// Gives null for an unknown number, and the callers below then do nothing or answer false.
Controle* ProprietesMotsDicoU::check(int numero) const
{
    return numero >= 0 && numero < kNbChecks ? mesChecks[static_cast<std::size_t>(numero)] : nullptr;
}

void ProprietesMotsDicoU::allumeCheck(int numero)
{
    Mets(check(numero), true);
}

void ProprietesMotsDicoU::eteintCheck(int numero)
{
    Mets(check(numero), false);
}

// Changes whether the box can be clicked, not whether it is ticked; allumeCheck and eteintCheck do
// the reverse.
void ProprietesMotsDicoU::degriseCheck(int numero)
{
    if (Controle* c = check(numero)) c->MetsActif(true);
}

void ProprietesMotsDicoU::griseCheck(int numero)
{
    if (Controle* c = check(numero)) c->MetsActif(false);
}

bool ProprietesMotsDicoU::donneCheck(int numero) const
{
    return Allume(check(numero));
}

// One numbering runs over three matrices: 0 to 6 proper noun, 7 to 9 interjection, 10 to 12
// acronym. Number 11 therefore chooses acronym row 1; other numbers are ignored.
void ProprietesMotsDicoU::allumeRadio(int numero)
{
    if (numero >= 0 && numero <= 6)
        changeTypeNomPropre(numero);
    else if (numero >= 7 && numero <= 9)
        changeTypeInterj(numero - 7);
    else if (numero >= 10 && numero <= 12)
        changeTypeSigleAcron(numero - 10);
}

// Uses the same ranges as allumeRadio, and the two must change together.
bool ProprietesMotsDicoU::donneRadio(int numero) const
{
    if (numero >= 0 && numero <= 6) return monType_NP.choisie == numero;
    if (numero >= 7 && numero <= 9) return monType_Interj.choisie == numero - 7;
    if (numero >= 10 && numero <= 12) return monType_SA.choisie == numero - 10;
    return false;
}

// For changes made by the program: the matrix and its side view move together, and the logic is
// not called, unlike after a click.
void ProprietesMotsDicoU::changeTypeNomPropre(int rangee)
{
    Choisis(monType_NP, rangee);
    afficheOptionNomPropre(rangee);
}

void ProprietesMotsDicoU::changeTypeSigleAcron(int rangee)
{
    Choisis(monType_SA, rangee);
    afficheOptionSigleAcron(rangee);
}

void ProprietesMotsDicoU::changeTypeInterj(int rangee)
{
    Choisis(monType_Interj, rangee);
}

// Row 4, "Lieu", has the place boxes and row 5, "Nom de peuple", the language box. Hiding a view
// leaves the ticks inside it as they were.
void ProprietesMotsDicoU::afficheOptionNomPropre(int rangee)
{
    maVueOptionNomPropre_NomLieu->MetsCachee(rangee != 4);
    maVueOptionNomPropre_Gentille->MetsCachee(rangee != 5);
}

// Row 1, "Chose", and row 2, "Personne", each have a box of their own; row 0 has none.
void ProprietesMotsDicoU::afficheOptionSigleAcron(int rangee)
{
    maVueOptionSigleAcron_Chose->MetsCachee(rangee != 1);
    maVueOptionSigleAcron_Personne->MetsCachee(rangee != 2);
}

void ProprietesMotsDicoU::montreOptions(std::uint16_t categorie)
{
    // Category 1 is box 0. A number outside 1 to 8, such as 0, shows box 4, the proper noun.
    const std::size_t montree = categorie >= 1 && categorie <= 8 ? categorie - 1u : 4u;
    for (std::size_t i = 0; i < mesVuesCategorie.size(); ++i) mesVuesCategorie[i]->MetsCachee(i != montree);
}

TextFieldNouveauMot& ProprietesMotsDicoU::champMorpho(int code) const
{
    return *mesMorphos[static_cast<std::size_t>(Code(code))];
}

Controle& ProprietesMotsDicoU::iconeMorpho(int code) const
{
    return *mesIconesMorpho[static_cast<std::size_t>(Code(code))];
}

Controle& ProprietesMotsDicoU::checkMorpho(bool masculin) const
{
    return masculin ? *monCheckMorphoMasculin : *monCheckMorphoFeminin;
}

// Writes the form and sets its button and its pair's box to match; an empty text goes through
// effaceMorpho. The pair's box follows the last call made for either of its two forms. The active
// state is applied in both cases.
void ProprietesMotsDicoU::afficheMorpho(int code, const std::string& texte, bool actif)
{
    if (texte.empty()) {
        effaceMorpho(code);
    } else {
        champMorpho(code).setStringValue(texte);
        // The buttons work in reverse: a form in use has its button in the state Eteint, a form
        // set aside has it in the state Allume.
        Mets(&iconeMorpho(code), false);
        Mets(&checkMorpho(Code(code) < 2), true);
    }
    champMorpho(code).MetsActif(actif);
}

void ProprietesMotsDicoU::effaceMorpho(int code)
{
    champMorpho(code).setStringValue("");
    Mets(&iconeMorpho(code), true);
    Mets(&checkMorpho(Code(code) < 2), false);
}

// Empties the texts alone; the buttons and pair boxes keep their state, unlike with effaceMorpho.
void ProprietesMotsDicoU::effaceLes4Morpho()
{
    for (TextFieldNouveauMot* c : mesMorphos) c->setStringValue("");
}

// Sets both forms of a pair as in use: codes 0 and 1, or 2 and 3. With the reversed sense of the
// buttons, that means putting them out.
void ProprietesMotsDicoU::allumeIcone(bool masculin)
{
    Mets(&iconeMorpho(masculin ? 0 : 2), false);
    Mets(&iconeMorpho(masculin ? 1 : 3), false);
}

void ProprietesMotsDicoU::eteintIcone(bool masculin)
{
    Mets(&iconeMorpho(masculin ? 0 : 2), true);
    Mets(&iconeMorpho(masculin ? 1 : 3), true);
}

// Looks at the singular alone, which stands for the pair because allumeIcone and eteintIcone set
// both buttons together.
bool ProprietesMotsDicoU::iconeEteint(bool masculin) const
{
    return Allume(&iconeMorpho(masculin ? 0 : 2));
}

// Tests the raw text, so a field holding a single space counts as filled; donneMorphoFiltree is
// the one that passes the text through RogneBlancs.
bool ProprietesMotsDicoU::morphoEstNonVide(int code) const
{
    return !champMorpho(code).texte().empty();
}

std::string ProprietesMotsDicoU::donneMorphoFiltree(int code) const
{
    return lignedicoperso::RogneBlancs(champMorpho(code).texte());
}

// Sets every listed control to the same active state, so boxes the logic had greyed one by one
// lose that distinction when all are enabled again. The four text fields, the accept buttons and
// the Latin phrase rows are not in the list and keep their state.
void ProprietesMotsDicoU::onActiveLesControles(bool actif)
{
    std::vector<Controle*> controles;
    controles.insert(controles.end(), maListeRBVModele_Verbe.rangees.begin(), maListeRBVModele_Verbe.rangees.end());
    for (int n = 0; n < kDicoDefSlmt; ++n) controles.push_back(mesChecks[static_cast<std::size_t>(n)]);
    for (const Matrice* m : {&monType_Interj, &monType_NP, &monType_SA})
        controles.insert(controles.end(), m->rangees.begin(), m->rangees.end());
    controles.insert(controles.end(), mesIconesMorpho.begin(), mesIconesMorpho.end());
    controles.push_back(monCheckMorphoMasculin);
    controles.push_back(monCheckMorphoFeminin);
    controles.push_back(mesChecks[kDicoDefSlmt]);
    for (Controle* c : controles) c->MetsActif(actif);
    mesControlesActifs = actif;
}

void ProprietesMotsDicoU::afficherBoutonAccepter(bool oui)
{
    for (Controle* b : {monBoutonAccepterMorpho, monBoutonAccepterGraphie}) {
        b->MetsCachee(!oui);
        // Showing the buttons also enables them again, which cancels an earlier acceptance; hiding
        // them leaves the active state alone.
        if (oui) b->MetsActif(true);
    }
}

// Hidden buttons mean there is nothing to accept, which counts as accepted. One button is enough
// to ask, since both are shown, enabled and disabled together.
bool ProprietesMotsDicoU::utilisateurAAccepte() const
{
    return monBoutonAccepterMorpho->EstCachee() || !monBoutonAccepterMorpho->EstActif();
}

// Packs the choices into two bytes. The same bit has another meaning in another category: 0x20 in
// b0 is an inhabitant's name for an adjective but an animal for a common noun. The bytes therefore
// make sense only with their category, and afficheAttributs must be given the same one. Categories
// outside 1 to 6 add no bit.
ProprietesMotsDicoU::AttributsChoisis ProprietesMotsDicoU::donneAttributs(std::uint16_t categorie) const
{
    AttributsChoisis a;
    const auto si = [this](int numero, std::uint8_t& octet, std::uint8_t bit) {
        if (donneCheck(numero)) octet |= bit;
    };
    switch (categorie) {
        case 1:
            si(kHabitant_Adj, a.b0, 0x20);
            // The dependent box counts only under a ticked parent, so a tick left from earlier is
            // not saved.
            if (donneCheck(kHabitant_Adj)) si(kLangueParlee_Adj, a.b0, 0x40);
            break;
        case 2:
            si(kManiere_Adv, a.b0, 0x10);
            si(kLieu_Adv, a.b0, 0x20);
            si(kTemps_Adv, a.b0, 0x40);
            break;
        case 3: {
            // Indexed by row, from "Bruit" to "Sensation"; the chosen row must be 0, 1 or 2.
            constexpr std::uint8_t kBits[3] = {0x40, 0x20, 0x10};
            a.b0 |= kBits[monType_Interj.choisie];
            break;
        }
        case 4:
            si(kChose_NC, a.b0, 0x04);
            // "Chose" with "Entité non comptable" gives 0x04 | 0x10 = 0x14; "Personne" with
            // "Fonction sociale" gives 0x40 | 0x08 = 0x48.
            if (donneCheck(kChose_NC)) si(kEntiteNonComptable_NC, a.b0, 0x10);
            si(kPersonne_NC, a.b0, 0x40);
            if (donneCheck(kPersonne_NC)) si(kFoncSoc_NC, a.b0, 0x08);
            si(kAnimal_NC, a.b0, 0x20);
            break;
        case 5:
            switch (monType_NP.choisie) {
                case 0: a.b1 |= 0x20; break;
                case 1: a.b0 |= 0x40; break;
                case 2: a.b0 |= 0x08; break;
                case 3: a.b0 |= 0x04; break;
                case 4:
                    // The place boxes are read for this row alone and spread over both bytes:
                    // "Lieu" with "Ville" gives b0 = 0x20 and b1 = 0x80.
                    a.b0 |= 0x20;
                    si(kVille_NP, a.b1, 0x80);
                    si(kIle_NP, a.b0, 0x02);
                    si(kPaysRegion_NP, a.b0, 0x01);
                    si(kOdonyme_NP, a.b1, 0x08);
                    break;
                case 5:
                    a.b0 |= 0x10;
                    si(kLangue_NP, a.b1, 0x40);
                    break;
                default: a.b1 |= 0x10; break;
            }
            break;
        case 6: {
            // Indexed by row: company, thing, person. The company's 0x08 is also the bit of the
            // social function box below, which afficheAttributs must take into account.
            constexpr std::uint8_t kBits[3] = {0x08, 0x04, 0x40};
            a.b0 |= kBits[monType_SA.choisie];
            si(kEntite_SA, a.b0, 0x10);
            si(kFoncSoc_SA, a.b0, 0x08);
            break;
        }
        default: break;
    }
    return a;
}

// The mask of the bits this panel can set for a category, with b1 in the high byte and b0 in the
// low one. A bit added to donneAttributs must be added here too.
std::uint16_t ProprietesMotsDicoU::bitsMontres(std::uint16_t categorie)
{
    // Adjective, adverb, interjection, common noun, proper noun (its B1
    // too), acronym: the bits of donneAttributs' cases.
    constexpr std::uint16_t kBits[7] = {0, 0x0060, 0x0070, 0x0070, 0x007C, 0xF87F, 0x005C};
    // The proper noun's 0xF87F stands for b1 = 0xF8 and b0 = 0x7F. Categories from 7 up have no
    // attribute boxes and give 0.
    return categorie < 7 ? kBits[categorie] : 0;
}

// The reverse of donneAttributs, bit for bit. It sets the controls without calling the logic, so
// the enabled state of dependent boxes is not updated here.
void ProprietesMotsDicoU::afficheAttributs(const AttributsChoisis* attributs, std::uint16_t categorie)
{
    if (attributs == nullptr || categorie < 1 || categorie > 6) return;
    const std::uint8_t b0 = attributs->b0, b1 = attributs->b1;
    const auto mets = [this](int numero, bool oui) { Mets(check(numero), oui); };
    switch (categorie) {
        case 1:
            mets(kHabitant_Adj, (b0 & 0x20) != 0);
            // With the parent off, the dependent box keeps its former tick, which donneAttributs
            // then ignores.
            if ((b0 & 0x20) != 0) mets(kLangueParlee_Adj, (b0 & 0x40) != 0);
            break;
        case 2:
            mets(kManiere_Adv, (b0 & 0x10) != 0);
            mets(kTemps_Adv, (b0 & 0x40) != 0);
            mets(kLieu_Adv, (b0 & 0x20) != 0);
            break;
        // The bits are tested from 0x10 up, so if several are set the lowest wins: 0x30 shows
        // "Sensation". With none set, row 2 is chosen as well.
        case 3: changeTypeInterj((b0 & 0x10) != 0 ? 2 : (b0 & 0x20) != 0 ? 1 : (b0 & 0x40) != 0 ? 0 : 2); break;
        case 4:
            mets(kChose_NC, (b0 & 0x04) != 0);
            if ((b0 & 0x04) != 0) mets(kEntiteNonComptable_NC, (b0 & 0x10) != 0);
            mets(kPersonne_NC, (b0 & 0x40) != 0);
            if ((b0 & 0x40) != 0) mets(kFoncSoc_NC, (b0 & 0x08) != 0);
            mets(kAnimal_NC, (b0 & 0x20) != 0);
            break;
        case 5:
            // One row can be shown, so the first bit found decides and the order of the tests
            // matters when several are set: with b1 = 0x20 and b0 = 0x40, "Famille" wins over
            // "Prénom".
            if ((b1 & 0x20) != 0) {
                changeTypeNomPropre(0);
            } else if ((b0 & 0x40) != 0) {
                changeTypeNomPropre(1);
            } else if ((b0 & 0x08) != 0) {
                changeTypeNomPropre(2);
            } else if ((b0 & 0x04) != 0) {
                changeTypeNomPropre(3);
            } else if ((b0 & 0x20) != 0) {
                changeTypeNomPropre(4);
                mets(kVille_NP, (b1 & 0x80) != 0);
                mets(kOdonyme_NP, (b1 & 0x08) != 0);
                mets(kIle_NP, (b0 & 0x02) != 0);
                mets(kPaysRegion_NP, (b0 & 0x01) != 0);
            } else if ((b0 & 0x10) != 0) {
                changeTypeNomPropre(5);
                mets(kLangue_NP, (b1 & 0x40) != 0);
            } else if ((b1 & 0x10) != 0) {
                changeTypeNomPropre(6);
            } else {
                // Without any type bit the word is shown as a first name, row 1.
                changeTypeNomPropre(1);
            }
            break;
        default:
            // 0x08 cannot identify a company, as a person with a social function has it too: 0x48
            // must show "Personne". The thing and person bits are therefore tested first, and
            // company is what remains.
            changeTypeSigleAcron((b0 & 0x04) != 0 ? 1 : (b0 & 0x40) != 0 ? 2 : 0);
            mets(kEntite_SA, (b0 & 0x10) != 0);
            mets(kFoncSoc_SA, (b0 & 0x08) != 0);
            break;
    }
}

std::uint8_t ProprietesMotsDicoU::donneTypeModeleVerbeU() const
{
    return static_cast<std::uint8_t>(maListeRBVModele_Verbe.choisie);
}

// A number past the last row wraps round instead of being refused: with four rows, 6 shows row 2.
// The list must not be empty, or the remainder would divide by zero.
void ProprietesMotsDicoU::afficheModeleVerbeU(std::uint8_t n)
{
    Choisis(maListeRBVModele_Verbe, n % static_cast<int>(maListeRBVModele_Verbe.rangees.size()));
}

std::uint8_t ProprietesMotsDicoU::donneCategorieLocLatine() const
{
    return static_cast<std::uint8_t>(maListeCategorieLocLatine.choisie);
}

// Wraps in the same way: of the two rows, 0 and 2 both show "Adjectif".
void ProprietesMotsDicoU::afficheCategorieLocLatine(std::uint8_t n)
{
    Choisis(maListeCategorieLocLatine, n % static_cast<int>(maListeCategorieLocLatine.rangees.size()));
}

// Replaces the note and starts its fade from the beginning. A null note is treated as an empty
// one.
void ProprietesMotsDicoU::afficheNoteModeleVerbeU(const char* note)
{
    // The note as a styled text: its emphasis marks read as bold, the
    // French punctuation's spaces laid; then all of it transparent.
    oSTstream flux(0);
    flux.Ecris(note != nullptr ? note : "");
    plat::ui::TexteAttribue texte;
    RemplisTexteAttribueDeFlux(flux, texte, nullptr, false, true);
    plat::ui::StockageTexte& s = maNoteModeleVerbe->Stockage();
    s.Remplace(0, static_cast<long>(s.Texte().size()), texte);
    // Armed only if no step is pending. A note changed in the middle of a fade reuses the running
    // timer, so there are never two chains raising the opacity at once.
    if (monMinuteurNote == 0)
        monMinuteurNote = plat::ui::Minuteur::Installe().Programme(kPasFondu, [this] { changeAlphaNote(); });
    // Back to 0 before the first colouring, so the new text does not appear at the old note's
    // opacity.
    monAlphaNote = 0;
    ColoreNote();
}

void ProprietesMotsDicoU::ColoreNote()
{
    plat::ui::AttributsTexte couleur;
    // The opacity is a percentage here and a fraction for the colour: 25 gives 0.25.
    couleur.premierPlan = plat::ui::Couleur{0, 0, 0, monAlphaNote / 100.0};
    plat::ui::StockageTexte& s = maNoteModeleVerbe->Stockage();
    // Touches the foreground colour alone, so the bold laid by the styled text survives each step.
    s.AjouteAttributs(0, static_cast<long>(s.Texte().size()), couleur, plat::ui::AttributPremierPlan);
    maNoteModeleVerbe->MetsBesoinAffichage();
}

const std::string& ProprietesMotsDicoU::texteNote() const
{
    return maNoteModeleVerbe->Stockage().Texte();
}

// Jumps to the end of the fade. The pending step is cancelled first, since it would otherwise add
// one more to an opacity already at 100.
void ProprietesMotsDicoU::termineFondu()
{
    if (monMinuteurNote != 0) plat::ui::Minuteur::Installe().Annule(monMinuteurNote);
    monMinuteurNote = 0;
    // A note already fully visible is not coloured and redrawn again.
    if (monAlphaNote != 100) {
        monAlphaNote = 100;
        ColoreNote();
    }
}

void ProprietesMotsDicoU::changeAlphaNote()
{
    // The timer that called this has fired, so its number is dropped first; it is set again below
    // if another step is due.
    monMinuteurNote = 0;
    ++monAlphaNote;
    ColoreNote();
    // A full fade takes 100 steps of 10 milliseconds, about one second, and the number is left at
    // 0 when it ends.
    if (monAlphaNote < 100)
        monMinuteurNote = plat::ui::Minuteur::Installe().Programme(kPasFondu, [this] { changeAlphaNote(); });
}

// Serves the four form buttons and the two pair boxes alike: what goes to the logic is the gender,
// not which of the pair was clicked.
void ProprietesMotsDicoU::CliqueSurIconeMorpho(Controle& emetteur)
{
    // A box switched its state as it was clicked; a form's button does here.
    if (emetteur.Genre() == GenreControle::Bouton) Mets(&emetteur, emetteur.Etat() != EtatControle::Allume);
    // Anything that is not one of the three masculine controls counts as feminine, so a new
    // control wired to this handler must be added here if it is masculine.
    const bool masculin =
        &emetteur == monCheckMorphoMasculin || &emetteur == mesIconesMorpho[0] || &emetteur == mesIconesMorpho[1];
    if (maLogique != nullptr) maLogique->CliqueIconeMorpho(masculin);
}
