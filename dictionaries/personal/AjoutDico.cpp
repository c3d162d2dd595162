/*
 * Carries the personal dictionary panel between the window and the store, with one record for the
 * word as stored and one for the word as edited. Typed text is read from the window into the
 * edited record, checked, then written, and a successful write reads the whole list again. The
 * checks leave their verdict in estGraphieValide and estPermis, which EnregistreFiche trusts
 * without computing them again, so a check has to run before a write. Since a rebuilt list
 * renumbers its rows, a word is looked up again after each write instead of being kept by row.
 * Changed written forms pile up in mesGraphiesChangees until the window closes and they are handed
 * over.
 */
#include "dictionaries/personal/AjoutDico.h"

#include <cstring>
#include <utility>

#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/personal/ChampsMotDicoUsager.h"
#include "dictionaries/personal/FenAjoutDico.h"
#include "dictionaries/personal/FormesSontCompletes.h"
#include "dictionaries/personal/LigneDicoPerso.h"
#include "engine/words/Mot.h"

namespace {

// The terminating zero is counted, so a form holds at most kTaille - 1 bytes.
constexpr std::size_t kTaille = MotDicoUsager::kTailleForme;
// Mac Roman: the definition's marker, the guillemets and the no-break space.
constexpr char kMarqueDefinition[] = "\xD7 ";
// The literal is cut after \x8E because a hexadecimal escape swallows every hexadecimal digit that
// follows, and the f of "finition" is one.
constexpr char kDebutDefinition[] =
    "D\x8E"
    "finition de \xC7\xCA";
constexpr char kFinDefinition[] = "\xCA\xC8.";
// The limit in bytes of a definition, its marker included and the terminating zero left out.
constexpr std::size_t kTailleDefinition = 25000;
// The "definition only" box: the word serves the dictionaries, not the
// analysis of a text.
constexpr int kCheckDefinitionSeulement = 17;
// A personal word's lexeme number: -(the dictionary's identifier x 2^21 +
// its main record), as the lexicon's reader numbers it.
constexpr std::int64_t kFacteurIdentifiantDico = std::int64_t{1} << 21;

// Cuts the text at kTaille - 1 bytes and always terminates it; the destination must hold kTaille
// bytes. Given a char array, the string parameter is a temporary copy, so one field of a record
// can be copied into another.
void Copie(char* destination, const std::string& texte)
{
    const std::size_t n = std::min(texte.size(), kTaille - 1);
    std::memcpy(destination, texte.data(), n);
    destination[n] = '\0';
}

// Compares the last coupe bytes of both strings. The written form must be strictly longer than the
// cut: with a cut of 2 and a name ending in "er", "parler" passes and "er" alone fails. With a cut
// of 0, whatever is not empty passes.
bool FinitComme(const std::string& graphie, const std::string& nom, std::size_t coupe)
{
    return graphie.size() > coupe && nom.size() >= coupe &&
           graphie.compare(graphie.size() - coupe, coupe, nom, nom.size() - coupe, coupe) == 0;
}

}  // namespace

// The window and the store are held by reference, so both must outlive this object.
AjoutDico::AjoutDico(FenAjoutDico& fenetre, DicoUsagerDisque& dico, ChercheEtatForme chercheEtat)
    : maFenetre(fenetre), monDico(dico), monChercheEtat(std::move(chercheEtat))
{}

std::uint8_t AjoutDico::ModeleDuType(int type)
{
    const int modele = DonneModeleDeRangee(type);
    // A negative answer means that the type has no model of its own, and the aimer model stands
    // in, so callers get a usable model number.
    return modele < 0 ? kModeleVerbeAimer : static_cast<std::uint8_t>(modele);
}

// Judged on the edited record, not the stored one, so the answer follows a change of kind before
// anything is written. Both bounds belong to the range.
bool AjoutDico::EstFlechie() const
{
    return maFicheEditee.maCategorie >= MotDicoUsager::kCategorieFlechieMin &&
           maFicheEditee.maCategorie <= MotDicoUsager::kCategorieFlechieMax;
}

void AjoutDico::MetsModifiable()
{
    // The flag is set before AfficheTitre, which reads it. The add button is only switched off
    // here; switching it on is left to MajBoutonAjouter, which also wants text in the field.
    estModifiable = monDico.PeutModifierDicoUsager() && monDico.EstModifiable();
    AfficheTitre();
    if (!estModifiable) maFenetre.DesactiveBoutonAjouter();
}

void AjoutDico::AfficheTitre()
{
    std::string titre = kTitre;
    if (!estModifiable) titre += kLectureSeule;
    maFenetre.AfficheTitre(titre.c_str());
}

void AjoutDico::MajBoutonAjouter()
{
    char texte[kTaille] = {};
    maFenetre.DonneTexteVedette(texte, sizeof texte);
    if (estModifiable && texte[0] != '\0')
        maFenetre.ActiveBoutonAjouter();
    else
        maFenetre.DesactiveBoutonAjouter();
}

void AjoutDico::ActiveCheckAssocie(int numero)
{
    if (!estModifiable) return;
    // A number that governs no other box gives -1, and the window is left alone.
    const int gouvernee = numero == 6 ? 8 : numero == 7 ? 9 : numero == 10 ? 11 : -1;
    if (gouvernee < 0) return;
    if (maFenetre.DonneCheck(numero))
        maFenetre.DegriseCheck(gouvernee);
    else
        maFenetre.GriseCheck(gouvernee);
}

// Type 4 frees boxes 0, 1, 2 and 4, type 5 frees box 3 alone, and another type greys all five.
void AjoutDico::ChangeTypeNomPropre(int type)
{
    for (const int check : {0, 1, 2, 4}) {
        if (type == 4)
            maFenetre.DegriseCheck(check);
        else
            maFenetre.GriseCheck(check);
    }
    if (type == 5)
        maFenetre.DegriseCheck(3);
    else
        maFenetre.GriseCheck(3);
}

void AjoutDico::ChangeTypeAcronyme(int type)
{
    if (type == 1) {
        maFenetre.DegriseCheck(15);
        maFenetre.GriseCheck(16);
    } else if (type == 2) {
        maFenetre.DegriseCheck(16);
        maFenetre.GriseCheck(15);
    } else {
        maFenetre.GriseCheck(15);
        maFenetre.GriseCheck(16);
    }
}

void AjoutDico::TouchePressee(char c)
{
    if (c == '\n' || c == '\r') maFenetre.DegriseCheck(11);
}

// Both records start equal, so a later difference is an edit. The window is not touched, and the
// two check flags keep their values until the next check.
void AjoutDico::MontreFiche(const MotDicoUsager& mot)
{
    maFicheAffichee = mot;
    maFicheEditee = mot;
    estMotAffiche = true;
}

bool AjoutDico::VerifieForme(const char* forme)
{
    // Without a lookup function nothing can be forbidden, so the form is accepted.
    if (!monChercheEtat) return true;
    // The word's own lexeme is left out of the search, otherwise a stored word could be judged
    // against itself. Its number comes from the attached word if there is one, else from its
    // record number; a word not yet stored has neither and passes 0, which excludes nothing.
    const std::int32_t lexie = maFicheEditee.monMot != nullptr          ? maFicheEditee.monMot->DonneNoLexie()
                               : maFicheEditee.monNoEnregistrement != 0 ? NoLexieDe(maFicheEditee)
                                                                        : 0;
    return monChercheEtat(forme, lexie, -1) != MotDicoUsager::kEtatInterdit;
}

void AjoutDico::VerifieGraphie()
{
    char graphie[kTaille] = {};
    maFenetre.DonneLaGraphieFiltray(graphie, sizeof graphie);
    // The edited record takes the typed form even when the check below rejects it, so the record
    // follows the window and not the last valid form.
    Copie(maFicheEditee.maGraphie, graphie);
    const std::string texte = graphie;
    if (maFicheEditee.maSorte == MotDicoUsager::kVerbe) {
        // The window gives only the verb's type, so the ending is checked against the default
        // model of that type, not the precise model the record may hold.
        const std::uint8_t modele = ModeleDuType(maFenetre.DonneTypeModeleVerbeU());
        estGraphieValide = FinitComme(texte, DonneNomModele(modele), champsmotdicousager::DonneCoupeModele(modele));
    } else {
        estGraphieValide = !texte.empty();
    }
    if (estGraphieValide && estModifiable)
        maFenetre.ActiveBoutonDupliquer();
    else
        maFenetre.DesactiveBoutonDupliquer();
    estPermis = VerifieForme(graphie);
}

void AjoutDico::VerifieFormes()
{
    if (!EstFlechie()) {
        VerifieGraphie();
        return;
    }
    // Codes 0 and 1 are the masculine singular and plural, 2 and 3 the feminine ones. The window's
    // text overwrites the record's forms, so a form computed in the record must be shown before
    // this runs or it is lost.
    for (int code = 0; code < 4; ++code) maFenetre.DonneMorphoFiltree(code, maFicheEditee.DonneForme(code), kTaille);
    const auto present = [this](int code) { return maFicheEditee.DonneForme(code)[0] != '\0'; };
    for (const bool masculin : {true, false}) {
        const int singulier = masculin ? 0 : 2;
        if (present(singulier) || present(singulier + 1))
            maFenetre.AllumeIcone(masculin);
        else
            maFenetre.EteintIcone(masculin);
    }
    // The four flags say which forms are absent, in the order of the codes.
    estGraphieValide = FormesSontCompletes(maFicheEditee, !present(0), !present(1), !present(2), !present(3));
    if (estGraphieValide) {
        if (estModifiable) maFenetre.ActiveBoutonDupliquer();
        estPermis = VerifieForme(maFicheEditee.maFormeMS);
        // The first refusal ends the checks, so a later accepted form cannot turn estPermis back
        // to true. Incomplete forms skip this whole branch, and estPermis then keeps its previous
        // value.
        for (const int code : {2, 1, 3})
            if (estPermis && maFicheEditee.monEtat == MotDicoUsager::kEtatRien && present(code))
                estPermis = VerifieForme(maFicheEditee.DonneForme(code));
    } else {
        maFenetre.DesactiveBoutonDupliquer();
    }
    // The singulars come before the plurals: with only codes 1 and 2 filled, the lemma is form 2.
    // With no form at all, the lemma and the written form become empty.
    const char* lemme = "";
    for (const int code : {0, 2, 1, 3})
        if (present(code)) {
            lemme = maFicheEditee.DonneForme(code);
            break;
        }
    Copie(maFicheEditee.maGraphie, lemme);
    maFenetre.AfficheLemme(lemme);
}

void AjoutDico::RevalideFiche()
{
    VerifieFormes();
}

int AjoutDico::ValideFiche()
{
    // With no word shown there is nothing to refuse, so callers may go on.
    if (!estMotAffiche) return 1;
    VerifieFormes();
    if (estGraphieValide && estPermis) return 1;
    // A valid form that gets here can only have failed on permission. The other sheets explain an
    // invalid form, so this case must be tested first.
    if (estGraphieValide)
        maFenetre.AfficheFeuilletGeneral(kMessageAjoutImpossible, kExplicationAjoutImpossible);
    else if (EstFlechie())
        maFenetre.AfficheFeuilletGeneral(kMessageFormesManquantes, kExplicationFormes);
    else if (maFicheEditee.maSorte == MotDicoUsager::kVerbe)
        maFenetre.AfficheFeuilletGeneral(kMessageTerminaisonVerbe, kExplicationTerminaison);
    else
        maFenetre.AfficheFeuilletGeneral(kMessageGraphieIncorrecte, kExplicationGraphieVide);
    return 2;
}

void AjoutDico::CliqueIconeMorpho(bool masculin)
{
    const int singulier = masculin ? 0 : 2;
    if (maFenetre.IconeEteint(masculin)) {
        char graphie[kTaille] = {};
        maFenetre.DonneLaGraphieFiltray(graphie, sizeof graphie);
        // The forms are computed in a copy, so the edited record does not take forms the window is
        // not showing; VerifieFormes reads the final ones back at the end.
        MotDicoUsager calcule = maFicheEditee;
        Copie(calcule.maGraphie, graphie);
        calcule.CalculeFormesFlechies(3, 3, 3, 3);
        for (const int code : {singulier, singulier + 1}) {
            char forme[kTaille] = {};
            maFenetre.DonneMorphoFiltree(code, forme, sizeof forme);
            // Only an empty field is filled, so a form the person already typed is kept.
            if (forme[0] == '\0') maFenetre.AfficheMorpho(code, calcule.DonneForme(code), true);
        }
    } else {
        maFenetre.EffaceMorpho(singulier);
        maFenetre.EffaceMorpho(singulier + 1);
    }
    VerifieFormes();
}

void AjoutDico::ChangeModeleVerbe()
{
    // The old cut has to be read before monModeleVerbe is replaced, since it tells how much of the
    // current ending belongs to the old model.
    const std::size_t ancienneCoupe = champsmotdicousager::DonneCoupeModele(maFicheEditee.monModeleVerbe);
    const std::uint8_t modele = ModeleDuType(maFenetre.DonneTypeModeleVerbeU());
    char graphie[kTaille] = {};
    maFenetre.DonneLaGraphieFiltray(graphie, sizeof graphie);
    const std::string nouvelle = champsmotdicousager::TermineCommeModele(graphie, ancienneCoupe, modele);
    maFicheEditee.monModeleVerbe = modele;
    Copie(maFicheEditee.maGraphie, nouvelle);
    // The new form is displayed because the later checks and LisFiche read it from the window, not
    // from the record.
    maFenetre.AfficheLaGraphie(maFicheEditee.maGraphie, estModifiable);
}

bool AjoutDico::DemandeAjout(const char* texte, std::uint16_t categorie, int position)
{
    monMotDemande = lignedicoperso::ReduisBlancs(texte != nullptr ? texte : "");
    maCategorieDemandee = categorie;
    maPositionDemandee = position;
    // Without a lookup function the word counts as unknown to the dictionaries, and is added with
    // no confirmation.
    const std::uint8_t etat =
        monChercheEtat ? monChercheEtat(monMotDemande.c_str(), 0, position) : MotDicoUsager::kEtatRien;
    // A text made only of blanks may be reduced to nothing; an empty word is refused with the same
    // sheet as a forbidden one.
    if (etat == MotDicoUsager::kEtatInterdit || monMotDemande.empty()) {
        maFenetre.AfficheFeuilletGeneral(kMessageAjoutImpossible, kExplicationAjoutImpossible);
        return false;
    }
    // The state waits in the shown record while the confirmation is open; AjouteMotDemande takes
    // it from there.
    maFicheAffichee.MetsEtat(etat);
    if (etat == MotDicoUsager::kEtatRien) return AjouteMotDemande();
    maFenetre.AfficheFeuilletConfirmationAjouter(
        etat == MotDicoUsager::kEtatDejaPrincipal ? kMessageDejaConnu : kMessageDejaPerso, kExplicationMotsIdentiques,
        monMotDemande.c_str());
    // True here means that the confirmation is open, not that the word was written.
    return true;
}

bool AjoutDico::AjouteMotDemande()
{
    // An empty request means none is waiting, so a confirmation that arrives after AnnuleAjout, or
    // a second one after a success, writes nothing.
    if (!estModifiable || monMotDemande.empty()) return false;
    MotDicoUsager mot;
    Copie(mot.maGraphie, monMotDemande);
    mot.RemplisMotTape(maCategorieDemandee, 1, 3, 4, MotDicoUsager::kModeleACalculer);
    mot.MetsEtat(maFicheAffichee.monEtat);
    if (mot.DonneDefinition() == nullptr) {
        // A verb is quoted by its normalised form when it has one, so the default definition may
        // name another form than the one typed.
        const char* lemme = mot.maSorte == MotDicoUsager::kVerbe && mot.maGraphieNormalisee[0] != '\0'
                                ? mot.maGraphieNormalisee
                                : mot.maGraphie;
        // For the word table this gives the marker, then "Définition de « table ».", with no-break
        // spaces inside the guillemets.
        const std::string definition = std::string(kMarqueDefinition) + kDebutDefinition + lemme + kFinDefinition;
        mot.MetsDefinition(definition.data(), static_cast<std::uint32_t>(definition.size()));
    }
    MotDicoUsager rien;
    // On failure the request is left in place, so the same word can be confirmed again.
    if (!monDico.ModifieMotDicoUsager(false, rien, mot, &monJournal, false)) return false;
    aEteModifie = true;
    // The typed text and the written form stored (a guessed category may
    // have made it the lemma) are both looked for in the documents.
    mesGraphiesChangees.emplace_back(mot.maGraphie);
    if (monMotDemande != mot.maGraphie) mesGraphiesChangees.push_back(monMotDemande);
    // The typed text is kept for the search below, while the member is cleared explicitly because
    // a moved-from string has no guaranteed content.
    const std::string demande = std::move(monMotDemande);
    maFenetre.EffaceLaVedette();
    monMotDemande.clear();
    // The list holds the new word: it is selected and shown.
    RelisListe();
    // Listed under its lemma (a plural typed is stored as its singular).
    int rangee = -1;
    // The first candidate found in the list wins, from the stored form down to the typed text.
    // Empty candidates are skipped, as they could match a word without a written form.
    for (const char* g :
         {static_cast<const char*>(mot.maGraphie), static_cast<const char*>(mot.maGraphieNormalisee),
          static_cast<const char*>(mot.maFormeMS), static_cast<const char*>(mot.maFormeFS), demande.c_str()})
        if (rangee < 0 && g[0] != '\0') rangee = DonnePositionDansListe(g);
    if (rangee >= 0) {
        maFenetre.SelectionneItemDsListe(rangee);
        // RelisListe has reset the shown row to -1, so if another word was on show,
        // ChangeSelection checks it and tries to write it before showing the new one.
        ChangeSelection(rangee);
    } else {
        MontreFiche(mot);
    }
    MajBoutonAjouter();
    return true;
}

void AjoutDico::AnnuleAjout()
{
    monMotDemande.clear();
    maPositionDemandee = -1;
}

void AjoutDico::RelisListe()
{
    mesMots = monLecteur ? monLecteur() : std::vector<MotDicoUsager>{};
    std::vector<LigneListeMots> lignes;
    lignes.reserve(mesMots.size());
    for (std::size_t i = 0; i < mesMots.size(); ++i) {
        const MotDicoUsager& m = mesMots[i];
        // A kind outside the table is listed under row 0, which keeps the index inside
        // TableSortes.
        const std::uint16_t sorte = m.maSorte < kNbSortesMotUsager ? m.maSorte : 0;
        lignes.push_back({m.maGraphie, TableSortes[sorte].nom, static_cast<std::int32_t>(i), m.monEtat});
    }
    maFenetre.MetsListeMots(lignes);
    maFenetre.AjusteEnTeteColonne();
    // The old row number may now name another word, so no row is taken as shown until a word is
    // displayed from the new list.
    maRangeeAffichee = -1;
}

int AjoutDico::DonnePositionDansListe(const char* graphie) const
{
    if (graphie == nullptr) return -1;
    // The comparison comes before the decrement, so row 0 is visited and an empty list ends at
    // once without wrapping. If rows 2 and 5 share a form, 5 is returned.
    for (std::size_t i = mesMots.size(); i-- > 0;)
        if (std::strcmp(mesMots[i].maGraphie, graphie) == 0) return static_cast<int>(i);
    return -1;
}

// Drops the edited record without writing it, so a caller that wants the edits kept must save
// first.
void AjoutDico::VideFiche()
{
    estMotAffiche = false;
    maRangeeAffichee = -1;
    maFicheAffichee = MotDicoUsager{};
    maFicheEditee = MotDicoUsager{};
    maFenetre.AfficheLaGraphie("", false);
    maFenetre.EffaceDef();
    maFenetre.AfficheLemme("");
    maFenetre.DesactiveBoutonDupliquer();
    // The panel is also empty when several rows are selected, and those can still be deleted, so
    // the button follows the selection and not the shown word.
    if (maFenetre.DonneNbMotsSelectionnay() > 0 && estModifiable)
        maFenetre.ActiveBoutonSupprimer();
    else
        maFenetre.DesactiveBoutonSupprimer();
}

void AjoutDico::ChangeSelection(int rangee)
{
    if (rangee < 0 || rangee >= static_cast<int>(mesMots.size()) || maFenetre.DonneNbMotsSelectionnay() > 1) {
        VideFiche();
        return;
    }
    if (estMotAffiche && rangee != maRangeeAffichee) {
        // The wanted word is copied because EnregistreFiche may rebuild mesMots, which would leave
        // a reference dangling and the row number stale.
        const MotDicoUsager voulu = mesMots[static_cast<std::size_t>(rangee)];
        if (ValideFiche() != 1) {
            // The shown word stays until the person mends it.
            if (maRangeeAffichee >= 0) maFenetre.SelectionneItemDsListe(maRangeeAffichee);
            return;
        }
        // True means the list was read again: if the saved word's new spelling moved it from row 2
        // to row 6, the wanted word at row 5 is now at row 4. When nothing was written, the row is
        // still right.
        if (EnregistreFiche(true)) {
            rangee = PositionDe(voulu);
            if (rangee < 0) {
                VideFiche();
                return;
            }
            maFenetre.SelectionneItemDsListe(rangee);
        }
    }
    AfficheMotDeLaListe(rangee);
}

void AjoutDico::AfficheMotDeLaListe(int rangee)
{
    if (rangee < 0 || rangee >= static_cast<int>(mesMots.size())) {
        VideFiche();
        return;
    }
    AfficheMot(mesMots[static_cast<std::size_t>(rangee)]);
    // Set after AfficheMot, which resets the row to -1 because a record can be shown without
    // coming from the list.
    maRangeeAffichee = rangee;
}

void AjoutDico::AfficheMot(const MotDicoUsager& affiche)
{
    // A copy: the record shown may be one of the list's.
    MontreFiche(MotDicoUsager(affiche));
    const MotDicoUsager& mot = maFicheAffichee;
    maRangeeAffichee = -1;
    // A kind of 0 or beyond the table is displayed as kind 5; the record itself keeps its value.
    const std::uint16_t sorte = mot.maSorte >= 1 && mot.maSorte < kNbSortesMotUsager ? mot.maSorte : 5;
    maFenetre.AfficheCateg(sorte, estModifiable);
    maFenetre.AfficheAttributs(sorte, mot.DonneBitsAttributs());
    // The "definition only" box: the word kept out of the analysis.
    if (mot.monNePasUtiliserPourAnalyse)
        maFenetre.AllumeCheck(kCheckDefinitionSeulement);
    else
        maFenetre.EteintCheck(kCheckDefinitionSeulement);
    maFenetre.AfficheLaGraphie(mot.maGraphie, estModifiable);
    maFenetre.AfficheLemme(mot.maGraphie);
    if (mot.maSorte == MotDicoUsager::kVerbe) maFenetre.AfficheModeleVerbeU(mot.monModeleVerbe);
    // An inflected word's four forms, each icon on when its gender has one.
    // A word of inflected forms is edited in its forms, any other in its
    // written form.
    if (EstFlechie())
        maFenetre.AffichePanneauMorpho();
    else
        maFenetre.AffichePanneauGraphie();
    if (EstFlechie()) {
        for (int code = 0; code < 4; ++code) maFenetre.AfficheMorpho(code, mot.DonneForme(code), estModifiable);
        for (const bool masculin : {true, false}) {
            const char* singulier = mot.DonneForme(masculin ? 0 : 2);
            if (singulier != nullptr && singulier[0] != '\0')
                maFenetre.AllumeIcone(masculin);
            else
                maFenetre.EteintIcone(masculin);
        }
    }
    const char* definition = mot.DonneDefinition();
    if (definition != nullptr)
        maFenetre.AfficheDef(definition);
    else
        maFenetre.EffaceDef();
    if (estModifiable) {
        maFenetre.ActiveBoutonSupprimer();
        maFenetre.ActiveBoutonDupliquer();
    }
}

// Shows the row without checking or saving the word on show, unlike ChangeSelection.
void AjoutDico::SelectionneEtAffiche(int rangee)
{
    if (rangee < 0) {
        VideFiche();
        return;
    }
    maFenetre.SelectionneItemDsListe(rangee);
    AfficheMotDeLaListe(rangee);
}

std::int32_t AjoutDico::NoLexieDe(const MotDicoUsager& mot)
{
    // Computed in 64 bits, then negated: dictionary 3 and record 5 give 3 x 2097152 + 5, so
    // -6291461. Identifiers up to 1023, with records below 2^21, fit the 32-bit result.
    const std::int64_t no =
        std::int64_t{monDico.DonneIdentifiantDicoUsager()} * kFacteurIdentifiantDico + mot.monNoEnregistrement;
    return static_cast<std::int32_t>(-no);
}

int AjoutDico::PositionDe(const MotDicoUsager& mot) const
{
    // The record number is the surest match, since two words may share spelling and kind. A word
    // without a number, or whose number is not in the list, falls through to the search by
    // spelling and kind.
    if (mot.monNoEnregistrement != 0)
        for (std::size_t i = 0; i < mesMots.size(); ++i)
            if (mesMots[i].monNoEnregistrement == mot.monNoEnregistrement) return static_cast<int>(i);
    for (std::size_t i = mesMots.size(); i-- > 0;)
        if (mesMots[i].maSorte == mot.maSorte && std::strcmp(mesMots[i].maGraphie, mot.maGraphie) == 0)
            return static_cast<int>(i);
    return -1;
}

void AjoutDico::LisFiche()
{
    const std::uint16_t sorte = maFenetre.DonneCateg();
    // The defaults are applied only on a real change of kind, as they would otherwise replace the
    // options already set on the word.
    const bool changeSorte = sorte != maFicheEditee.maSorte;
    if (changeSorte) {
        maFicheEditee.MetsSorte(sorte);
        maFicheEditee.MetsAttributsParDefaut();
    }
    // The options as the panel shows them; the bits it does not show kept.
    maFicheEditee.MetsBitsAttributs(
        maFenetre.DonneAttributs(maFicheEditee.maSorte, maFicheEditee.DonneBitsAttributs()));
    maFicheEditee.monNePasUtiliserPourAnalyse = maFenetre.DonneCheck(kCheckDefinitionSeulement);
    char texte[kTaille] = {};
    if (maFicheEditee.maSorte == MotDicoUsager::kVerbe) {
        maFenetre.DonneLaGraphieFiltray(texte, sizeof texte);
        const std::uint8_t modele = ModeleDuType(maFenetre.DonneTypeModeleVerbeU());
        // The window shows a type, not a precise model, so the rows of the two models are
        // compared. While the type and the spelling are unchanged the stored model stays, instead
        // of being replaced by its type's default.
        const bool inchange = maFicheAffichee.monModeleVerbe != MotDicoUsager::kModeleACalculer &&
                              maFicheAffichee.maSorte == MotDicoUsager::kVerbe &&
                              DonneRangeeDeModele(maFicheAffichee.monModeleVerbe) == DonneRangeeDeModele(modele) &&
                              std::strcmp(texte, maFicheAffichee.maGraphie) == 0;
        Copie(maFicheEditee.maGraphie, texte);
        if (!inchange) {
            maFicheEditee.MetsModeleVerbe(modele, maFicheEditee.maGraphieNormalisee, kTaille);
            if (modele == kModeleVerbeAimer) maFicheEditee.RevoisModeleParDefaut();
        }
    } else if (EstFlechie()) {
        for (int code = 0; code < 4; ++code)
            maFenetre.DonneMorphoFiltree(code, maFicheEditee.DonneForme(code), kTaille);
        // The written form is the first present form, in the same order as in VerifieFormes; with
        // all four empty it keeps its earlier value.
        for (const int code : {0, 2, 1, 3})
            if (maFicheEditee.DonneForme(code)[0] != '\0') {
                Copie(maFicheEditee.maGraphie, maFicheEditee.DonneForme(code));
                break;
            }
    } else {
        maFenetre.DonneLaGraphieFiltray(texte, sizeof texte);
        Copie(maFicheEditee.maGraphie, texte);
    }
    // One byte more than the limit leaves room for the terminating zero; the string is then
    // shortened to the text really received.
    std::string definition(kTailleDefinition + 1, '\0');
    maFenetre.DonneDefinition(definition.data(), definition.size());
    definition.resize(std::strlen(definition.c_str()));
    if (!definition.empty() && definition[0] != kMarqueDefinition[0]) definition.insert(0, kMarqueDefinition);
    // The cut comes after the marker is put in front, because the marker adds two bytes: 24999
    // bytes typed without it become 25001, then 25000.
    if (definition.size() > kTailleDefinition) definition.resize(kTailleDefinition);
    // An empty box is passed on as no definition, so a lone marker is not stored.
    if (definition.empty())
        maFicheEditee.MetsDefinition(nullptr, 0);
    else
        maFicheEditee.MetsDefinition(definition.data(), static_cast<std::uint32_t>(definition.size()));
}

bool AjoutDico::EnregistreFiche(bool depuisFenetre)
{
    // The two flags come from the last check, not from the text now in the window, so ValideFiche
    // or VerifieFormes has to run just before.
    if (!estModifiable || (depuisFenetre && !estMotAffiche) || !estGraphieValide || !estPermis) return false;
    if (depuisFenetre)
        LisFiche();
    else
        maFicheEditee = maFicheAffichee;
    MotDicoUsager ancien = maFicheAffichee;
    const bool ecrit = monDico.ModifieMotDicoUsager(depuisFenetre, ancien, maFicheEditee, &monJournal, false);
    if (ecrit) {
        aEteModifie = true;
        // After a renaming both spellings are reported: the documents may hold the old one, which
        // has left the dictionary, and the new one, which has entered it.
        if (depuisFenetre && std::strcmp(ancien.maGraphie, maFicheEditee.maGraphie) != 0)
            mesGraphiesChangees.emplace_back(ancien.maGraphie);
        mesGraphiesChangees.emplace_back(maFicheEditee.maGraphie);
        maFicheAffichee = maFicheEditee;
        RelisListe();
    }
    // Asked after a failed write too. This only ever turns the flag off; MetsModifiable is what
    // can turn it on again.
    const bool modifiable = monDico.EstModifiable();
    if (!modifiable && estModifiable) {
        estModifiable = false;
        maFenetre.DesactiveBoutonAjouter();
        AfficheTitre();
    }
    return ecrit;
}

void AjoutDico::ChangeCategorie(std::uint16_t sorte)
{
    if (!estMotAffiche || !estModifiable || sorte == maFicheEditee.maSorte) return;
    // The pop-up must show the new kind before the write: LisFiche reads the kind back from the
    // window and would return the record to the old one.
    maFenetre.AfficheCateg(sorte, estModifiable);
    const MotDicoUsager avant = maFicheEditee;
    maFicheEditee.MetsSorte(sorte);
    maFicheEditee.MetsAttributsParDefaut();
    // The new kind's options shown from its defaults before the dependent
    // boxes follow them.
    maFenetre.AfficheAttributs(sorte, maFicheEditee.DonneBitsAttributs());
    if (sorte == MotDicoUsager::kNom) {
        ActiveCheckAssocie(6);
        ActiveCheckAssocie(7);
    } else if (sorte == MotDicoUsager::kAdjectif) {
        ActiveCheckAssocie(10);
    } else if (sorte == MotDicoUsager::kVerbe) {
        AnnuleAjout();
        // The model is left to be computed from the spelling, and the call also receives the
        // normalised form's buffer; when that is filled, it becomes the written form.
        maFicheEditee.MetsModeleVerbe(MotDicoUsager::kModeleACalculer, maFicheEditee.maGraphieNormalisee, kTaille);
        if (maFicheEditee.maGraphieNormalisee[0] != '\0')
            Copie(maFicheEditee.maGraphie, maFicheEditee.maGraphieNormalisee);
        maFenetre.AfficheModeleVerbeU(maFicheEditee.monModeleVerbe);
    }
    // Switched off in the window as well as in the record, because LisFiche reads this box again
    // during the write.
    maFenetre.EteintCheck(kCheckDefinitionSeulement);
    maFicheEditee.monNePasUtiliserPourAnalyse = false;
    if (EstFlechie())
        maFenetre.AffichePanneauMorpho();
    else
        maFenetre.AffichePanneauGraphie();
    if (EstFlechie()) {
        // The computed forms are displayed before VerifieFormes runs, since it reads all four back
        // from the window.
        maFicheEditee.CalculeFormesFlechies(3, 3, 3, 3);
        for (int code = 0; code < 4; ++code)
            maFenetre.AfficheMorpho(code, maFicheEditee.DonneForme(code), estModifiable);
        for (const bool masculin : {true, false}) maFenetre.AllumeIcone(masculin);
    }
    maFenetre.AfficheLaGraphie(maFicheEditee.maGraphie, estModifiable);
    VerifieFormes();
    // False covers a failed check and a refused write as well as a word the store did not need to
    // change.
    if (!EnregistreFiche(true)) {
        // Not written: the panel shows the stored word again.
        maFicheEditee = avant;
        maFenetre.AfficheCateg(avant.maSorte, estModifiable);
        return;
    }
    // Shown selected; a word the list does not read back is shown as
    // written.
    if (const int rangee = PositionDe(maFicheEditee); rangee >= 0)
        SelectionneEtAffiche(rangee);
    else
        AfficheMot(MotDicoUsager(maFicheEditee));
}

void AjoutDico::DemandeDuplication()
{
    // The flags of the last check stop the request silently; ValideFiche comes last because it may
    // open a sheet.
    if (!estModifiable || !estMotAffiche || !estGraphieValide || !estPermis || ValideFiche() != 1) return;
    maFenetre.AfficheFeuilletConfirmationDupliquer();
}

bool AjoutDico::DupliqueMot()
{
    if (!estModifiable || !estMotAffiche || ValideFiche() != 1) return false;
    // The result is not tested, because false is also the answer for an unchanged word, which may
    // still be duplicated.
    EnregistreFiche(true);
    MotDicoUsager copie = maFicheAffichee;
    copie.MetsEtat(MotDicoUsager::kEtatDejaPerso);
    // The copy must not carry the original's record number, by which PositionDe would find the
    // original row.
    copie.monNoEnregistrement = 0;
    MotDicoUsager rien;
    if (!monDico.ModifieMotDicoUsager(false, rien, copie, &monJournal, false)) return false;
    aEteModifie = true;
    mesGraphiesChangees.emplace_back(copie.maGraphie);
    RelisListe();
    if (const int rangee = PositionDe(copie); rangee >= 0)
        SelectionneEtAffiche(rangee);
    else
        AfficheMot(copie);
    return true;
}

void AjoutDico::Demarre(const char* mot, int mode, std::uint16_t categorie)
{
    monMotDemande = lignedicoperso::ReduisBlancs(mot != nullptr ? mot : "");
    monModeDemande = mode;
    maCategorieDemandee = categorie;
    maPositionDemandee = -1;
    aEteModifie = false;
    estGraphieValide = true;
    estPermis = true;
    // The flags are reset before this call, which may add the word at once. VerifieVersion follows
    // because it needs estModifiable, set while the window is shown.
    AfficheFenetre();
    VerifieVersion();
}

void AjoutDico::VerifieVersion()
{
    if (!monDico.EstOuvert() || !estModifiable || maVersionApplication.empty() ||
        monDico.DonneVersionDicoUsager() == maVersionApplication)
        return;
    // A separate reading is walked through, so mesMots and the panel stay as they are until the
    // loop is over.
    std::vector<MotDicoUsager> mots = monLecteur ? monLecteur() : std::vector<MotDicoUsager>{};
    bool changes = false;
    bool elimines = false;
    for (MotDicoUsager& mot : mots) {
        const char* graphie = mot.maGraphieNormalisee[0] != '\0' ? mot.maGraphieNormalisee : mot.maGraphie;
        // The word's own lexeme is excluded, otherwise its presence in the dictionary would decide
        // its new state.
        const std::uint8_t etat = monChercheEtat ? monChercheEtat(graphie, NoLexieDe(mot), -1) : mot.monEtat;
        if (etat == MotDicoUsager::kEtatInterdit) {
            if (monDico.SupprimeMotDicoUsager(mot, false, nullptr, true)) {
                elimines = true;
                mesGraphiesChangees.emplace_back(mot.maGraphie);
            }
        } else if (mot.monEtat != MotDicoUsager::kEtatFormesRefusees && etat != mot.monEtat) {
            MotDicoUsager nouveau = mot;
            nouveau.MetsEtat(etat);
            if (monDico.ModifieMotDicoUsager(true, mot, nouveau, nullptr, true)) changes = true;
        }
    }
    // Recorded even when no word changed, so that the next request finds equal versions and skips
    // the check.
    monDico.MetsVersionDicoUsager(maVersionApplication.c_str());
    monDico.EnregistreDicoUsager();
    if (!changes && !elimines) return;
    aEteModifie = true;
    RelisListe();
    VideFiche();
    // Each explanation directly follows its message in the table: 176 is shown with 177.
    const int message = changes && elimines ? kMessageChangesEtElimines : changes ? kMessageChanges : kMessageElimines;
    maFenetre.AfficheFeuilletGeneral(message, message + 1);
}

void AjoutDico::TermineEdition()
{
    // An invalid word stays in the panel with its sheet open, and nothing is written or emptied.
    if (estMotAffiche && ValideFiche() != 1) return;
    if (estMotAffiche) EnregistreFiche(true);
    VideFiche();
    if (estModifiable) maFenetre.ActiveBoutonSupprimer();
}

void AjoutDico::AjouteNouveauMot()
{
    char texte[kTaille] = {};
    maFenetre.DonneTexteVedette(texte, sizeof texte);
    if (texte[0] == '\0' || !estModifiable) return;
    DemandeAjout(texte, 0, DonnePositionDansListe(texte));
}

void AjoutDico::DemandeSuppression()
{
    const int nombre = maFenetre.DonneNbMotsSelectionnay();
    if (nombre <= 0 || !estModifiable) return;
    maFenetre.AfficheFeuilletConfirmationSupprimer(nombre);
}

void AjoutDico::SupprimeMotsSelectionnes()
{
    if (!estModifiable) return;
    std::vector<int> rangees;
    maFenetre.DonneIndexMotsSelectionnes(rangees);
    // From the last row: a failed removal leaves the words before it.
    for (auto i = rangees.rbegin(); i != rangees.rend(); ++i) {
        if (*i < 0 || *i >= static_cast<int>(mesMots.size())) continue;
        // The reference stays good through the loop because the list is read again only after the
        // last removal.
        const MotDicoUsager& mot = mesMots[static_cast<std::size_t>(*i)];
        if (!monDico.SupprimeMotDicoUsager(mot, false, &monJournal, false)) break;
        aEteModifie = true;
        mesGraphiesChangees.emplace_back(mot.maGraphie);
    }
    RelisListe();
    maFenetre.EnleveSelectionDsListe();
    VideFiche();
}

bool AjoutDico::PeutQuitterFiche()
{
    return !estMotAffiche || ValideFiche() == 1;
}

void AjoutDico::AfficheFenetre()
{
    MetsModifiable();
    // A window already open keeps its list and its shown word; only a fresh opening starts from an
    // empty panel.
    if (!maFenetre.EstOuvert()) {
        RelisListe();
        maFenetre.EnleveSelectionDsListe();
        VideFiche();
    }
    maFenetre.AfficheVedette(monMotDemande.c_str());
    maFenetre.Montre();
    char texte[kTaille] = {};
    // The text is read back from the field, so what follows works on what the window really holds.
    maFenetre.DonneTexteVedette(texte, sizeof texte);
    if (texte[0] != '\0') {
        // An add request on a dictionary that cannot be changed falls through to the search, which
        // shows the word if it is already listed.
        if (monModeDemande == kModeAjoute && estModifiable) {
            DemandeAjout(texte, maCategorieDemandee, DonnePositionDansListe(texte));
        } else if (const int rangee = DonnePositionDansListe(texte); rangee >= 0) {
            maFenetre.EffaceLaVedette();
            SelectionneEtAffiche(rangee);
        } else if (monModeDemande != kModeTape) {
            maFenetre.MetsTargetSurVedette();
        }
    }
    // Done last, because the branches above may have emptied the field.
    MajBoutonAjouter();
}

void AjoutDico::FenetreSeFerme()
{
    // The last edit is saved first, so that its spelling is among those handed over. The journal
    // is emptied after the signal, so the receiver can still consult it.
    TermineEdition();
    if (!mesGraphiesChangees.empty() && monSignal) monSignal(mesGraphiesChangees);
    mesGraphiesChangees.clear();
    monJournal.Vide();
}
