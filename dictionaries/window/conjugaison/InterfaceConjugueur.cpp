/*
 * Builds the two kinds of conjugation panel in code, placing titles, matrices, boxes and the note
 * at computed coordinates. `Table` lays out one tense through `Titre` and `Matrice` and writes the
 * new views into the panel's outlets. The views belong to their parent, so the outlets are plain
 * pointers that last as long as the panel. Each loader wakes its panel only after the layout, then
 * hands it to the caller.
 */
#include "dictionaries/window/conjugaison/InterfaceConjugueur.h"

#include "dictionaries/window/conjugaison/ConjugView.h"
#include "dictionaries/window/conjugaison/ConjugViewAutres.h"
#include "dictionaries/window/conjugaison/ConjugueurMatrix.h"
#include "dictionaries/window/conjugaison/RolloverLabelCell.h"
#include "platform/ui/BoutonDeroulant.h"
#include "platform/ui/Controle.h"
#include "platform/web/VueWeb.h"

using plat::ui::Rect;

namespace interface_conjugueur {

namespace {

// The vertical positions below are sums of these heights, so a changed row or title height moves
// the lower tables too. The boxes use literal coordinates and have to be adjusted by hand.
constexpr double kHauteurLigne = 14;
constexpr double kHauteurTitre = 17;
constexpr double kLargeurColonne = 155;
constexpr double kLargeurPronoms = 42;
constexpr double kLargeurFormes = 108;
constexpr double kMarge = 10;
const plat::ui::Police kPoliceFormes{"system", 11, false, false};

// Left edge of a column counted from 0: column 2 starts at 10 + 2 * 155 = 320.
double X(int colonne)
{
    return kMarge + colonne * kLargeurColonne;
}

// The height given in `cadre` is ignored and replaced by the rows' total, so callers pass 0: six
// rows give 6 * 14 = 84.
ConjugueurMatrix* Matrice(plat::ui::Vue& parent, Rect cadre, long lignes)
{
    cadre.hauteur = lignes * kHauteurLigne;
    auto& m = parent.AjouteNouvelle<ConjugueurMatrix>(cadre, lignes, kHauteurLigne);
    for (const auto& c : m.cells()) c->setFont(kPoliceFormes);
    return &m;
}

RolloverLabelCell* Titre(plat::ui::Vue& parent, Rect cadre, const char* titre, long regle)
{
    return &parent.AjouteNouvelle<RolloverLabelCell>(cadre, titre, regle);
}

// One tense table at a column and a top: title, pronouns (unless
// `pron` is null) and forms.
void Table(plat::ui::Vue& parent, int colonne, double y, const char* titre, long regle, long lignes,
           RolloverLabelCell*& t, ConjugueurMatrix** pron, ConjugueurMatrix*& conj)
{
    // The title is 155 - 6 = 149 wide, which leaves a gap before the next column. The matrices
    // start 2 below it, at y + 19.
    const double x = X(colonne);
    t = Titre(parent, Rect{x, y, kLargeurColonne - 6, kHauteurTitre}, titre, regle);
    const double ym = y + kHauteurTitre + 2;
    if (pron != nullptr) {
        *pron = Matrice(parent, Rect{x, ym, kLargeurPronoms, 0}, lignes);
        // The forms start 44 to the right of the pronouns and end at 44 + 108 = 152, inside the
        // column's 155.
        conj = Matrice(parent, Rect{x + kLargeurPronoms + 2, ym, kLargeurFormes, 0}, lignes);
    } else {
        // Without pronouns the forms take the width of both matrices and their gap, 42 + 2 + 108 =
        // 152, so the right edges line up with the other tables.
        conj = Matrice(parent, Rect{x, ym, kLargeurPronoms + 2 + kLargeurFormes, 0}, lignes);
    }
}

}  // namespace

std::unique_ptr<ConjugView> ChargeConjugueur()
{
    auto v = std::make_unique<ConjugView>();
    ConjugView& p = *v;
    // Each band is a title, a gap of 2, six rows and a gap of 8: 17 + 2 + 84 + 8 = 111. The tops
    // are therefore 8, 119 and, for `y3`, 230.
    const double y1 = 8, y2 = y1 + kHauteurTitre + 2 + kLignesPersonnes * kHauteurLigne + 8;
    const double y3 = y2 + kHauteurTitre + 2 + kLignesPersonnes * kHauteurLigne + 8;
    Table(p, 0, y1, "Présent", kRegleConjugaison, kLignesPersonnes, p.indicatif1Titre, &p.indicatif1Pron,
          p.indicatif1Conj);
    Table(p, 1, y1, "Imparfait", kRegleConjugaison, kLignesPersonnes, p.indicatif2Titre, &p.indicatif2Pron,
          p.indicatif2Conj);
    Table(p, 2, y1, "Futur simple", kRegleFuturConditionnel, kLignesPersonnes, p.indicatif3Titre, &p.indicatif3Pron,
          p.indicatif3Conj);
    Table(p, 3, y1, "Passé simple", kRegleConjugaison, kLignesPersonnes, p.indicatif4Titre, &p.indicatif4Pron,
          p.indicatif4Conj);
    Table(p, 0, y2, "Subjonctif présent", kRegleConjugaison, kLignesPersonnes, p.subjonctif1Titre, &p.subjonctif1Pron,
          p.subjonctif1Conj);
    Table(p, 1, y2, "Subjonctif imparfait", kRegleConjugaison, kLignesPersonnes, p.subjonctif2Titre, &p.subjonctif2Pron,
          p.subjonctif2Conj);
    Table(p, 2, y2, "Conditionnel présent", kRegleFuturConditionnel, kLignesPersonnes, p.conditionnelTitre,
          &p.conditionnelPron, p.conditionnelConj);
    // The imperative has no pronoun matrix, so a null is passed and its pronoun outlet is left
    // alone.
    Table(p, 3, y2, "Impératif présent", kRegleConjugaison, kLignesImperatif, p.imperatifTitre, nullptr,
          p.imperatifConj);

    // The participles in their box.
    auto& boite = p.AjouteNouvelle<plat::ui::Vue>(Rect{X(0), y3, kLargeurColonne - 6, 130}, "boite");
    boite.MetsInversee(true);
    p.bordureParticipe = &boite;
    // Coordinates are now relative to the box. Each matrix starts 19 below its title: 4 gives 23,
    // and 55 gives 74.
    p.participe1Titre = Titre(boite, Rect{4, 4, 108, kHauteurTitre}, "Participe présent", kRegleConjugaison);
    p.participe1Conj = Matrice(boite, Rect{6, 23, 116, 0}, kLignesFormeUnique);
    p.participe2Titre = Titre(boite, Rect{4, 55, 108, kHauteurTitre}, "Participe passé", kRegleParticipePasse);
    // Four rows from 74 end at 74 + 56 = 130, exactly the height of the box; one more row would
    // need a taller box and a lower note.
    p.participe2Conj = Matrice(boite, Rect{6, 74, 116, 0}, kLignesParticipePasse);

    Table(p, 1, y3, "Infinitif présent", kRegleConjugaison, kLignesFormeUnique, p.infinitifTitre, nullptr,
          p.infinitifConj);
    Table(p, 2, y3, "Euphonie", kRegleEuphonie, kLignesEuphonie, p.euphonieTitre, &p.euphonieEtiquettes,
          p.euphonieConj);

    // The note, under the tables, and the agreement pop-up above it
    // (shown in the compound panels).
    const double yNotes = y3 + 134;
    auto& notes =
        p.AjouteNouvelle<plat::ui::Vue>(Rect{X(0), yNotes, 4 * kLargeurColonne - 6, 435 - yNotes - 4}, "boite");
    // `yNotes` is 230 + 134 = 364, so the box is 435 - 364 - 4 = 67 high and ends 4 above the
    // bottom of the base panel.
    notes.MetsInversee(true);
    p.bordureNotes = &notes;
    p.notesWebView =
        &notes.AjouteNouvelle<plat::web::VueWeb>(Rect{4, 4, notes.Cadre().largeur - 8, notes.Cadre().hauteur - 8});
    // The pop-up has the same origin as the note box and would cover its top, hence it starts
    // hidden.
    p.sujetSelect = &p.AjouteNouvelle<plat::ui::BoutonDeroulant>(Rect{X(0), yNotes, 300, 20});
    p.sujetSelect->MetsCachee(true);
    // Comes after the last outlet is set, so that the panel wakes with its views in place.
    p.awakeFromNib();
    return v;
}

std::unique_ptr<ConjugViewAutres> ChargeConjugueurAutres()
{
    auto v = std::make_unique<ConjugViewAutres>();
    ConjugViewAutres& p = *v;
    const double y = 8;
    // The tables of «aller» and «venir de» followed by the infinitive, in
    // the present and in the imperfect of the semi-auxiliary.
    Table(p, 0, y, "Futur proche", kRegleFuturProche, kLignesPersonnes, p.autre1Titre, &p.autre1Pron, p.autre1Conj);
    Table(p, 1, y, "Futur proche dans le passé", kRegleFuturProche, kLignesPersonnes, p.autre2Titre, &p.autre2Pron,
          p.autre2Conj);
    Table(p, 2, y, "Passé récent", kReglePeriphrastiques, kLignesPersonnes, p.autre3Titre, &p.autre3Pron, p.autre3Conj);
    Table(p, 3, y, "Passé récent dans le passé", kReglePeriphrastiques, kLignesPersonnes, p.autre4Titre, &p.autre4Pron,
          p.autre4Conj);
    Table(p, 0, y, "Passé récent", kReglePeriphrastiques, kLignesPersonnes, p.autre1Titre, &p.autre1Pron, p.autre1Conj);
    Table(p, 1, y, "Futur proche", kRegleFuturProche, kLignesPersonnes, p.autre2Titre, &p.autre2Pron, p.autre2Conj);
    Table(p, 2, y, "Présent progressif", kReglePeriphrastiques, kLignesPersonnes, p.autre3Titre, &p.autre3Pron,
          p.autre3Conj);
    Table(p, 3, y, "Futur proche dans le passé", kReglePeriphrastiques, kLignesPersonnes, p.autre4Titre, &p.autre4Pron,
          p.autre4Conj);
    // The note starts 16 below the six rows: 8 + 17 + 2 + 84 + 16 = 127.
    const double yNote = y + kHauteurTitre + 2 + kLignesPersonnes * kHauteurLigne + 16;
    auto& note = p.AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Etiquette,
                                                      Rect{X(0), yNote, 4 * kLargeurColonne - 6, 60});
    note.MetsTitre(
        "Les temps périphrastiques situent l’action juste après ou juste avant un moment donné : le "
        "semi-auxiliaire « aller » ou « venir de », au présent ou à l’imparfait, suivi de l’infinitif.");
    note.MetsTaillePolice(11);
    p.notePeriphrastique = &note;
    p.awakeFromNib();
    return v;
}

}  // namespace interface_conjugueur
