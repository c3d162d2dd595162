/*
 * Binds an agent to a document of the host word processor over Apple events, checks that its view
 * and state allow correction, and prepares the view, the maps and the selection before text is
 * read. A request passes through CleRequete, Fabrique and AvantCommande; InitPourCorrecteur or
 * InitPourOutils then saves the host's settings before changing them. SynchronisePositions does
 * the main work, in corrector mode and while monAResynchroniser is raised. The maRef objects carry
 * most exchanges with the host, so TexteurExiste must have bound them first. The destructor calls
 * RestaureEtats to put back the recorded view and window settings.
 */
#include "connectors/wordproc/TexteurWordCtrl.h"

#include <algorithm>

#include "base/bytes/TableCarsMacRoman.h"
#include "base/io/DossierPreferences.h"
#include "base/text/ServiceAlertes.h"
#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "connectors/wordproc/CodesWord.h"
#include "connectors/wordproc/TexteurWord.h"
#include "platform/appleevents/CoercionsAE.h"
#include "platform/defaults/DomainePreferences.h"
#include "platform/defaults/IdentifiantApplication.h"

using namespace word;

namespace {

// The host's character 30 and U+2011, the Unicode non-breaking hyphen, are one unit each.
// FiltreTexte and ApresLectureTexte can therefore swap them without moving any position.
constexpr char16_t kTraitInsecableHote = 30;
constexpr char16_t kTraitInsecable = 0x2011;

// A letter of the Mac Roman table, looked up by the unit's low byte.
bool EstLettre(char16_t c)
{
    return ClasseCar(static_cast<char>(c & 0xFF)) <= 4;
}

// An enumerated property as sent; false when the host did not answer.
bool LisEnumereBrut(const OperationsWord& o, OSType propriete, uint32_t& valeur)
{
    if (o.DonneCible() == nullptr) return false;
    try {
        AEDesc r;
        UtilAE::DonnePropriete(*o.DonneCible(), o.DonneSpec(), r, propriete, plat::typeEnumerated);
        // An enumerated value is a four-byte code, so it is read like a type code. The group is in
        // the high half and the number in the low half; Decode separates them.
        valeur = UtilAE::LisTypeDesc(r);
        return true;
    } catch (...) {
        return false;
    }
}

// Sends an event aimed at the object and waits for its reply; true when
// the reply carries no error number (or a zero one).
bool EnvoieEtAttends(const OperationsWord& o, OSType classe, OSType id)
{
    if (o.DonneCible() == nullptr || o.EstNul()) return false;
    try {
        StAppleEvent ae(classe, id, *o.DonneCible());
        ae.AjouteParametre(plat::keyDirectObject, o.DonneSpec());
        if (UtilAE::EnvoieSurFil(ae.mEvenement, ae.mReponse, UtilAE::sDelaiMaxAE) != plat::noErr) return false;
        const AEDesc* errn = ae.mReponse.Parametre(plat::keyErrorNumber);
        if (errn == nullptr) return true;
        AEDesc n;
        // The error number is brought to 16 bits before it is read, and one that cannot be coerced
        // counts as a failure.
        if (plat::CoercionsAE::Coerce(*errn, plat::typeSInt16, n) != plat::noErr) return false;
        return UtilAE::LisCourtDesc(n) == plat::noErr;
    } catch (...) {
        return false;
    }
}

// The element of a class named `nom`, the name sent as Unicode text so
// that a name outside the 8-bit character set is found as well.
void ElementNomme(const OperationsWord& conteneur, OSType classe, const UniChaine& nom, OperationsWord& sortie)
{
    conteneur.PrepareSortie(sortie);
    try {
        AEDesc cle;
        UtilAE::CreeDescUniTexte(nom, cle);
        UtilAE::CreeSpecNom(classe, cle, conteneur.DonneSpec(), sortie.DonneSpec());
    } catch (...) {
        // A failure shows as an emptied specifier and not as an exception, so the object must be
        // tested with EstNul before use, as EnvoieEtAttends and RestaureEtats do.
        sortie.DonneSpec().Vide();
    }
}

// The low 16 bits of an enumeration of group `groupe` when they lie in
// [min, max]; `autre` otherwise.
int32_t Decode(uint32_t v, uint16_t groupe, int32_t min, int32_t max, int32_t autre)
{
    // With group 0x025A and the range 1 to 8, 0x025A0005 gives 5, while 0x025A0009 and 0x02560005
    // both give `autre`.
    const auto bas = static_cast<int32_t>(v & 0xFFFF);
    return (v >> 16) == groupe && bas >= min && bas <= max ? bas : autre;
}

std::u16string Remplace(std::u16string t, char16_t de, char16_t par)
{
    std::replace(t.begin(), t.end(), de, par);
    return t;
}

UniChaine DeUtf16(const std::u16string& t)
{
    // Both sides hold 16-bit units, so the buffer is passed as it stands. The length counts units:
    // a surrogate pair counts for two.
    return UniChaine(reinterpret_cast<const UniChar*>(t.data()), static_cast<int>(t.size()));
}

UniChaine Message(const char* utf8)
{
    // The messages contain accents and guillemets, so their encoding is named explicitly.
    return UniChaine(std::string(utf8), UniChaine::kCodageUTF8);
}

void Alerte(const char* message, const char* information)
{
    MessageAlerteChaines(TypesDialogue::kNiveauCritique, Message(message), Message(information),
                         TypesDialogue::kSorteOK);
}

constexpr const char* kInfoInterface =
    "\nIl est possible que le nom de votre disque de démarrage contienne un caractère accentué, ou que le composant "
    "VBA de Microsoft Office soit absent.\n\nPour plus d'information, veuillez utiliser l’élément «Questions...» du "
    "menu «Aide» d’Elvorin pour y consulter le code d'erreur ci-dessous.\n\nCode d’erreur : 900";

}  // namespace

TexteurWordCtrl::TexteurWordCtrl(const std::string& dossierPreferences) : AgentTexteur(kCodeTexteur)
{
    // The copy is compared again with the host's text before a correction.
    maCopieFaitFoi = false;
    monCodeTexteur = kCodeTexteur;
    monModeCorrecteur = true;
    monEtatVueSauve = false;
    // Zero means that no story has been chosen yet; SynchronisePositions then adopts the one the
    // selection is in.
    monTypeHistoire = 0;
    maLongueurTotale = 0;
    // Raised from the start, so that the first SynchronisePositions builds the map.
    monAResynchroniser = true;
    monTraiteRevisions = LisTraiteRevisions(dossierPreferences);
}

TexteurWordCtrl::~TexteurWordCtrl() noexcept
{
    // Restoring talks to the host and may throw; an exception leaving a noexcept destructor would
    // end the program.
    try {
        RestaureEtats();
    } catch (...) {
    }
    mesMasquesPrincipal.clear();
    mesMasquesNotes.clear();
    mesMasquesNotesFin.clear();
    mesTextesCadres.clear();
    // The shared selection object may point at the address descriptor stored inside this agent,
    // which is about to disappear. The test on the pointer leaves a binding made by another agent
    // alone.
    if (gSelectionWord.maCible == &monLien.monAdresse.mDesc) {
        gSelectionWord.maCible = nullptr;
        gSelectionWord.monSpec.Vide();
    }
}

bool TexteurWordCtrl::LisTraiteRevisions(const std::string& dossierPreferences)
{
    const std::string dossier = dossierPreferences.empty() ? DonneCheminDossierPreferences() : dossierPreferences;
    // No folder, no dictionary, no key or a value that is not a number: each of these answers
    // false, so revisions are handled only when the preference asks for it.
    if (dossier.empty()) return false;
    const plat::DomainePreferences domaine(kIdentifiantApplication, dossier, true);
    const plat::ValeurPref* contournement = domaine.Donne("contournement");
    if (contournement == nullptr || !contournement->EstDictionnaire()) return false;
    const plat::ValeurPref* v = contournement->Cherche("traiteRevisionsDsWord2008");
    if (v == nullptr || !v->EstNombre()) return false;
    // Only the low byte decides: 1 gives true, 256 gives false.
    return static_cast<int8_t>(v->DonneEntier() & 0xFF) != 0;
}

// ---- Binding

bool TexteurWordCtrl::TexteurExiste()
{
    const AEDesc& adresse = monLien.monAdresse.mDesc;
    if (adresse.Type() == plat::typeNull) return false;
    maRefApplication.MetsCible(&adresse);
    // An empty specifier with a target stands for the application itself, the container from which
    // the document and the selection are asked for below.
    maRefApplication.monSpec.Vide();
    maRefApplication.DonneObjetSelection(gSelectionWord);
    maRefApplication.DonneObjetPropriete(p1003, maRefDocument);
    maRefApplication.DonneObjetPropriete(pSelection, maRefSelection);
    // monApplication and monDocument receive the same target and document as the maRef objects, so
    // code that uses either pair reaches the same host.
    monApplication.MetsCible(&adresse);
    monApplication.monSpec.Vide();
    monDocument = maRefDocument;
    return true;
}

void TexteurWordCtrl::DonneNomDocumentActif(const ProcessSerialNumber& psn, UniChaine& nom)
{
    // Works through a temporary address and touches no agent, since CleRequete and Fabrique need
    // the name before one exists. If anything throws, the name comes back empty.
    nom = UniChaine();
    try {
        StAEDescriptor adresse;
        UtilAE::CreeAdresseClient(psn, adresse);
        ApplicationWord application(&adresse.mDesc);
        ObjetWord document;
        application.DonneObjetPropriete(p1003, document);
        nom = document.LisTexte(pNom);
    } catch (...) {
        nom = UniChaine();
    }
}

void TexteurWordCtrl::AttacheConnexion(const ProcessSerialNumber& psn, const UniChaine& nom)
{
    // The link is filled first because TexteurExiste, called last, reads the address kept in it.
    monLien.MetsProcessus(psn, nom);
    monPSN = psn;
    MetsNomDocument(NomAgent(nom));
    TexteurExiste();
}

std::string TexteurWordCtrl::NomAgent(const UniChaine& nom)
{
    const char* c = nom.PreteCString();
    std::string octets = c != nullptr ? std::string(c) : std::string();
    const size_t n = std::min<size_t>({255, static_cast<size_t>(std::max(0, nom.Longueur())), octets.size()});
    octets.resize(n);
    // A character the cut went through is left out whole.
    size_t debut = octets.size();
    while (debut > 0 && (static_cast<unsigned char>(octets[debut - 1]) & 0xC0) == 0x80) --debut;
    // Looks at the lead byte of the last character to see whether all its bytes are there. If the
    // text ends in E2 80, the walk back passes 80 and stops after E2, which calls for 3 bytes;
    // only 2 remain, so both go. A complete last character is kept.
    if (debut > 0 && static_cast<unsigned char>(octets[debut - 1]) >= 0xC0) {
        const auto tete = static_cast<unsigned char>(octets[debut - 1]);
        const size_t attendu = tete >= 0xF0 ? 4 : tete >= 0xE0 ? 3 : 2;
        if (octets.size() - (debut - 1) < attendu) octets.resize(debut - 1);
    }
    return octets;
}

// ---- The request server's entry

namespace {
// The agent the factory made for the request being served (only that one
// may be deleted when the request is dropped; a found agent is the
// application's).
AgentTexteur* gFaitPourLaRequete = nullptr;
}  // namespace

bool TexteurWordCtrl::CleRequete(const ContexteRequete& contexte, std::string& cle)
{
    UniChaine nom;
    DonneNomDocumentActif(contexte.psn, nom);
    // The name is cut exactly as AttacheConnexion cuts it for the agent, so that key and agent
    // name agree for the same document.
    cle = NomAgent(nom);
    return true;
}

AgentTexteur* TexteurWordCtrl::Fabrique(const ContexteRequete& contexte)
{
    // Cleared before anything can fail, so that a failed attempt leaves no earlier agent marked as
    // new.
    gFaitPourLaRequete = nullptr;
    UniChaine nom;
    DonneNomDocumentActif(contexte.psn, nom);
    auto* agent = new TexteurWordCtrl();
    try {
        agent->AttacheConnexion(contexte.psn, nom);
    } catch (...) {
        delete agent;
        return nullptr;
    }
    gFaitPourLaRequete = agent;
    return agent;
}

bool TexteurWordCtrl::AvantCommande(AgentTexteur*& agent, const ContexteRequete& contexte)
{
    // Compared before the mark is cleared. Clearing it at each command keeps an old pointer from
    // being taken for a new agent at a later request.
    const bool neuf = agent == gFaitPourLaRequete;
    gFaitPourLaRequete = nullptr;
    auto* ctrl = dynamic_cast<TexteurWordCtrl*>(agent);
    if (ctrl == nullptr) return true;
    const bool pourCorrecteur = contexte.sorte == 1;
    if (pourCorrecteur && !ctrl->VerifieAffichageBlocNotes(false)) {
        if (neuf) delete ctrl;
        // No agent for the corrector: the request is dropped.
        agent = nullptr;
        return true;
    }
    // Here a refusal is told by the answer and the agent stays in place, whereas the branch above
    // answers true with a null agent.
    return ctrl->VerifiePourCorrection(pourCorrecteur);
}

// ---- Host readings

std::uint16_t TexteurWordCtrl::VersionDepuisTexte(const std::u16string& texte)
{
    // Reads the leading digits only: "14.2" stops at the point and gives 14, hence 2011. The bound
    // on v keeps it at 9999 or below, however long the run of digits. Text without a leading
    // digit, or with another number, gives 0.
    long v = 0;
    size_t i = 0;
    while (i < texte.size() && texte[i] >= u'0' && texte[i] <= u'9' && v < 1000) v = v * 10 + (texte[i++] - u'0');
    if (i == 0) return 0;
    return v == 14 ? 2011 : v == 12 ? 2008 : v == 11 ? 2004 : 0;
}

std::uint16_t TexteurWordCtrl::DonneVersionWord() const
{
    return VersionDepuisTexte(std::u16string(maRefApplication.LisTexte(pWAVr).Vue()));
}

void TexteurWordCtrl::DonneVue(const OperationsWord& conteneur, ObjetWord& vue) const
{
    ObjetWord fenetre, volet;
    // Goes from the container to a window, its pane and that pane's view. The container may be the
    // application or one document: SauveEtatVue passes the first, EnregistreDocument the second.
    conteneur.DonneObjetPropriete(p1004, fenetre);
    fenetre.DonneObjetPropriete(p1568, volet);
    volet.DonneObjetPropriete(pVue, vue);
}

std::uint32_t TexteurWordCtrl::DonneTypeVue() const
{
    ObjetWord vue;
    DonneVue(maRefApplication, vue);
    uint32_t v = 0;
    // Type 1 stands in for an answer that is missing or outside 1 to 8, so the tests for types 5
    // and 7 let such a view through.
    if (!LisEnumereBrut(vue, pVue2385, v)) return 1;
    return static_cast<std::uint32_t>(Decode(v, 0x025A, 1, 8, 1));
}

bool TexteurWordCtrl::VueMarquee(const ObjetWord& vue) const
{
    // Either setting is enough. SynchronisePositions turns pVue3450 on only when both are off.
    return vue.LisEntier(pVue3450) != 0 || vue.LisEntier(pVue3421) != 0;
}

bool TexteurWordCtrl::ActiveDocumentParNom()
{
    ObjetWord cible;
    // For version 2004 the event is aimed at the window bearing the name, for the others at the
    // document.
    ElementNomme(maRefApplication, maVersionWord == 2004 ? cFenetre : cDocument, monLien.monNom, cible);
    if (EnvoieEtAttends(cible, kSuiteWord, kActiveFenetre)) return true;
    // When the direct way fails, the names are compared one document at a time, counting from 1 as
    // Apple event indexes do. If a match cannot be activated, the search goes on, since another
    // document may bear the same name.
    const long n = maRefApplication.CompteElements(cDocument);
    for (long i = 1; i <= n; ++i) {
        ObjetWord document;
        maRefApplication.DonneElement(cDocument, i, document);
        if (document.EstNul()) continue;
        if (std::u16string(document.LisTexte(pNom).Vue()) != std::u16string(monLien.monNom.Vue())) continue;
        if (EnvoieEtAttends(document, kSuiteWord, kActiveFenetre)) return true;
    }
    return false;
}

bool TexteurWordCtrl::ASousDocumentsVerrouilles() const
{
    const long n = maRefDocument.CompteElements(cW227);
    for (long i = 1; i <= n; ++i) {
        ObjetWord sousDocument;
        maRefDocument.DonneElement(cW227, i, sousDocument);
        if (!sousDocument.EstNul() && sousDocument.LisBooleen(p2444)) return true;
    }
    return false;
}

// ---- The checks

bool TexteurWordCtrl::VerifieAffichageBlocNotes(bool silencieux)
{
    // Only view type 7 needs a change. False is answered only when the user is asked and does not
    // accept; the silent call switches without asking.
    if (DonneTypeVue() != 7) return true;
    ObjetWord vue;
    DonneVue(maRefApplication, vue);
    if (!silencieux) {
        const TypesDialogue::typBoutonDlg r = MessageAlerteChaines(
            TypesDialogue::kNiveauAvertissement,
            Message("L’affichage «Bloc-notes» ne permet pas d’appeler le correcteur. Voulez-vous passer en "
                    "affichage «Normal»?"),
            UniChaine(), TypesDialogue::kSorteOuiNon);
        if (r != TypesDialogue::kBoutonOui) return false;
    }
    // Group 0x025A with number 1, which DonneTypeVue reads back as type 1.
    vue.MetsEnumere(pVue2385, 0x025A0001);
    return true;
}

bool TexteurWordCtrl::VerifiePourCorrection(bool pourCorrecteur)
{
    // Read for tools as well: the test on 2011 below and ActiveDocumentParNom depend on it.
    maVersionWord = DonneVersionWord();
    if (pourCorrecteur && maRefApplication.CompteElements(cDocument) < 1) {
        Alerte("Il n'y a pas de document ouvert dans Word.", "Vous ne pouvez pas utiliser le correcteur dans ce cas.");
        return false;
    }
    // The one test that also refuses the tools, though without an alert. The name is empty when
    // DonneNomDocumentActif could not read it.
    if (maVersionWord == 2011 && monNomDocument.empty()) {
        if (pourCorrecteur) Alerte("L’interface de communication de Word n’est pas accessible", kInfoInterface);
        return false;
    }
    if (pourCorrecteur && ASousDocumentsVerrouilles()) {
        Alerte("Le correcteur ne peut corriger un texte comportant des sous-documents verrouillés.",
               "Veuillez déverrouiller les sous-documents avant d'appeler le correcteur.");
        return false;
    }
    // Type 7 is not tested here because AvantCommande has already dealt with it for the corrector.
    if (pourCorrecteur && DonneTypeVue() == 5) {
        Alerte("Elvorin ne peut être appelé depuis cette vue.",
               "Veuillez choisir une autre vue par le menu Affichage (View) avant d'appeler Elvorin.");
        return false;
    }
    return true;
}

// ---- Preparation

bool TexteurWordCtrl::InitPourCorrecteur()
{
    // The settings are saved before SynchronisePositions changes them, and corrector mode is set
    // before that call, which would otherwise return at once.
    SauveEtatVue();
    monModeCorrecteur = true;
    SauveEtatsFenetres();
    EnregistreDocument();
    SynchronisePositions();
    return true;
}

void TexteurWordCtrl::InitPourOutils()
{
    SauveEtatVue();
    EnregistreDocument();
    SauveEtatsFenetres();
    // Set by EnregistreDocument above, which must therefore come first. In a form document, a
    // section with p1903 set is handled as for the corrector, through the map.
    if (monDocumentFormulaire) {
        PlageWord plage;
        maRefSelection.DonneObjetPropriete(pPlageTexte, plage);
        ObjetWord section;
        plage.DonneElement(cW130, 1, section);
        if (!section.EstNul() && section.LisBooleen(p1903)) {
            monModeCorrecteur = true;
            SynchronisePositions();
            return;
        }
    }
    monModeCorrecteur = false;
    std::u16string lu;
    // A lambda, so that a refused event can leave the widening at any step and still reach the
    // common end, with the text last read in `lu`.
    [&] {
        const ObjetWord& s = maRefSelection;
        auto etends = [&] {
            if (!EnvoieEtAttends(s, kSuiteTexte, k1762)) return false;
            lu = std::u16string(s.LisTexte(pTexte).Vue());
            return true;
        };
        // The selection is collapsed to p first, so that it is extended from a point and not from
        // the range of the previous try.
        auto placeEtEtends = [&](int32_t p) {
            s.MetsDebutFin(p, p);
            return etends();
        };
        if (s.LisDebut2903() == s.LisFin2905()) {
            if (!etends()) return;
            const int32_t debut = s.LisDebut2903();
            // With the start at 10, an empty text is tried again from 9 and a lone carriage return
            // from 8. Without enough room before the start, neither step is taken.
            if (lu.empty() && debut > 0) {
                if (!placeEtEtends(debut - 1)) return;
            } else if (lu == u"\r" && debut >= 2) {
                if (!placeEtEtends(debut - 2)) return;
            }
            if (!lu.empty() && !EstLettre(lu[0])) {
                if (!placeEtEtends(s.LisDebut2903() - 1)) return;
            }
        }
        lu = std::u16string(s.LisTexte(pTexte).Vue());
        if (lu.size() > 3) {
            const unsigned bas = lu[1] & 0xFF;
            // With "l'ami", the apostrophe stands between two letters, so the start moves by 2 and
            // "ami" stays selected. Texts of three characters or fewer are left whole.
            if ((bas == 39 || bas == 96 || bas == 213) && EstLettre(lu[0]) && EstLettre(lu[2]))
                s.MetsEntier(pDebutContenu, s.LisDebut2903() + 2);
        }
    }();
    // In tools mode the bounds count from the start of the text read, not from the start of the
    // document.
    monDebutSelection = 0;
    maFinSelection = static_cast<std::int32_t>(lu.size());
    MontreSelection(static_cast<std::uint32_t>(maRefSelection.LisEnumere(p1545)));
}

void TexteurWordCtrl::ReprendsPourOutils()
{
    monModeCorrecteur = false;
    MontreSelection(static_cast<std::uint32_t>(maRefSelection.LisEnumere(p1545)));
}

void TexteurWordCtrl::SynchronisePositions()
{
    if (!monModeCorrecteur || !monAResynchroniser) return;
    // Leaves monAResynchroniser raised, so that a later call tries again once a document is open.
    if (maRefApplication.CompteElements(cDocument) < 1) return;
    try {
        // 1. and 2. The story the selection is in; the corrected one stays.
        VerifieAffichageBlocNotes(true);
        const auto typeSelection = static_cast<std::uint32_t>(maRefSelection.LisEnumere(p1545));
        // The first call adopts the selection's story. Later calls go back to it when the
        // selection has moved to another, the section number and frame name serving to find it.
        if (monTypeHistoire == 0)
            monTypeHistoire = typeSelection;
        else if (typeSelection != monTypeHistoire || typeSelection == 5)
            RetourneAHistoire(monTypeHistoire, monNoSection, monNomCadre);
        // 3. A header or footer: the section of the selection.
        if (monTypeHistoire >= 6 && monTypeHistoire <= 11) {
            PlageWord texte;
            maRefSelection.DonnePlagePropriete(pPlageTexte, texte);
            ObjetWord section;
            texte.DonneElement(cW130, 1, section);
            monNoSection = static_cast<std::uint32_t>(section.LisEntier(p1905));
        }
        // 4. and 5. A text frame is corrected with the main story.
        PrepareVuePourCorrection();
        // Done only after PrepareVuePourCorrection, which acts on type 1 alone: on the call that
        // adopts a frame, the settings it would clear are left as they are.
        if (monTypeHistoire == 5) monTypeHistoire = 1;
        // 6. The map and the selection through it.
        const int32_t debutWord = maRefSelection.LisDebut2903();
        // Both bounds are read before ChercheMasques moves the host's selection, and are converted
        // only once ConstruisCarte has built the map they go through.
        const int32_t finWord = maRefSelection.LisFin2905();
        ConstruisCarte();
        ConvertisSelectionWord(debutWord, finWord);
        // 8. The hidden runs (the host's selection moves).
        ChercheMasques();
        // With revisions handled, every segment is read once, kept with
        // its deleted revised text left out, the segments shortened and
        // the selection moved by as much. After the hidden runs, and with
        // the hidden text shown as the corrector's readings have it, so
        // that the texts kept stand one character per position with the
        // runs masked.
        if (monTraiteRevisions) {
            ObjetWord vue;
            DonneVue(maRefDocument, vue);
            if (!VueMarquee(vue)) vue.MetsEntier(pVue3450, 1);
            ReconstruisCorrespondances(monDebutSelection, maFinSelection);
        }
        // 9. A form document's selection follows the agent's.
        if (monDocumentFormulaire) maRefSelection.MetsDebutFin(monDebutSelection, maFinSelection);
        // 10.
        maLongueurTotale = DonneLongueurCarte();
        maFinDocument = maLongueurTotale;
        // The end is limited first and the start then limited to it, so the start never passes the
        // end. With a length of 100, 90 to 120 becomes 90 to 100, and 130 to 150 becomes 100 to
        // 100.
        maFinSelection = std::min(maFinSelection, maFinDocument);
        monDebutSelection = std::min(monDebutSelection, maFinSelection);
        // 11.
        ObjetWord vueDocument;
        DonneVue(maRefDocument, vueDocument);
        // Needed when revisions are not handled, as the block above is then skipped. If that block
        // already turned the setting on, nothing is sent.
        if (!VueMarquee(vueDocument)) vueDocument.MetsEntier(pVue3450, 1);
        monDoc1410 = !monDocumentFormulaire && maRefDocument.LisBooleen(p1410);
        ObjetWord fenetre;
        maRefApplication.DonneObjetPropriete(p1004, fenetre);
        uint32_t etat = 0;
        // Acts only if the window is now in state 2 and a state was really saved; 0 or -1 means
        // that none could be read. A saved 1 is sent as 0x02560001.
        if (LisEnumereBrut(fenetre, p1082, etat) && Decode(etat, 0x0256, 1, 2, 0) == 2 && monEtatFenetreSauve > 0)
            fenetre.MetsEnumere(p1082, 0x02560000u + static_cast<uint32_t>(monEtatFenetreSauve));
        // 12.
        monAResynchroniser = false;
    } catch (...) {
        // The map may be half built, so the flag stays up and the next call starts again from the
        // beginning.
        monAResynchroniser = true;
    }
}

void TexteurWordCtrl::FiltreTexte(UniChaine& texte)
{
    texte = DeUtf16(Remplace(std::u16string(texte.Vue()), kTraitInsecableHote, kTraitInsecable));
}

void TexteurWordCtrl::ApresLectureTexte(UniChaine& texte)
{
    texte = DeUtf16(Remplace(std::u16string(texte.Vue()), kTraitInsecable, kTraitInsecableHote));
}

void TexteurWordCtrl::DonneMessageCorrectionImpossible(bool cas, int& groupe, int& message) const
{
    // Form documents, and those where p1410 is not set, keep the base class's message; the codes
    // below serve the rest.
    if (monDocumentFormulaire || !maRefDocument.LisBooleen(p1410)) {
        AgentTexteur::DonneMessageCorrectionImpossible(cas, groupe, message);
        return;
    }
    groupe = cas ? 134 : 130;
    message = cas ? 135 : 131;
}

void TexteurWordCtrl::Suspends()
{
    AgentTexteur::Suspends();
    // The text and selection may change during the pause, so the next SynchronisePositions must
    // not rely on the old positions.
    monAResynchroniser = true;
}

std::uint32_t TexteurWordCtrl::CodeEnTetePied(std::uint32_t typeHistoire)
{
    // The six header and footer types share three codes, two by two; 0 tells that the story is
    // neither.
    switch (typeHistoire) {
        case 6:
        case 8: return 0x02330003;
        case 10:
        case 11: return 0x02330002;
        case 7:
        case 9: return 0x02330001;
        default: return 0;
    }
}

std::uint32_t TexteurWordCtrl::CodeHistoireVue(std::uint32_t typeHistoire)
{
    std::uint32_t n = 0;
    switch (typeHistoire) {
        case 2: n = 7; break;
        case 3: n = 8; break;
        case 6: n = 3; break;
        case 7: n = 1; break;
        case 8: n = 6; break;
        case 9: n = 4; break;
        case 10: n = 2; break;
        case 11: n = 5; break;
        default: n = 0;
    }
    // The number takes the low half of group 0x025B: type 9 gives 0x025B0004. A type without an
    // entry, such as 1, gives 0x025B0000. These numbers differ from those of CodeEnTetePied.
    return 0x025B0000u + n;
}

// ---- View and window state

void TexteurWordCtrl::SauveEtatVue()
{
    // Saved once only: a second saving would record the agent's own changes as the user's
    // settings.
    if (monEtatVueSauve) return;
    ObjetWord vue;
    DonneVue(maRefApplication, vue);
    monVue3421 = vue.LisEntier(pVue3421) != 0;
    monVue3423 = vue.LisEntier(pVue3423) != 0;
    monVue3490 = vue.LisBooleenEnumere(pVue3490);
    monTypeVue = DonneTypeVue();
    monHistoireVue = static_cast<std::uint32_t>(maRefSelection.LisEnumere(p1545));
    monDoc1414 = maRefDocument.LisEntier(pDocument1414) != 0;
    monEtatVueSauve = true;
}

void TexteurWordCtrl::RestaureEtatVue()
{
    // Nothing is written unless something was saved, otherwise the members' values would overwrite
    // the user's settings. The flag is not lowered, so the first saved values remain the reference
    // for later calls.
    if (!monEtatVueSauve) return;
    ObjetWord vue;
    DonneVue(maRefApplication, vue);
    vue.MetsEntier(pVue3421, monVue3421 ? 1 : 0);
    vue.MetsEntier(pVue3423, monVue3423 ? 1 : 0);
    vue.MetsEnumere(pVue3468, CodeHistoireVue(monHistoireVue));
    vue.MetsEnumere(pVue2385, 0x025A0000u + monTypeVue);
    vue.MetsBooleen(pVue3490, monVue3490);
    maRefDocument.MetsEntier(pDocument1414, monDoc1414 ? 1 : 0);
}

void TexteurWordCtrl::EnregistreDocument()
{
    if (maRefDocument.EstNul()) return;
    uint32_t protection = 0;
    // Gives 0 to 2, or -1 when the host does not answer or sends something else; only 2 marks a
    // form document.
    const int32_t type = LisEnumereBrut(maRefDocument, p1328, protection) ? Decode(protection, 0x027A, 0, 2, -1) : -1;
    monDocumentFormulaire = type == 2;
    DocumentVu vu;
    const UniChaine nom = maRefDocument.LisTexte(pNom);
    const char* c = nom.PreteCString();
    vu.nom = c != nullptr ? c : "";
    ObjetWord vue;
    DonneVue(maRefDocument, vue);
    // Must be noted before SynchronisePositions turns pVue3450 on. If the document is recorded
    // again later, that entry reads true and RestaureEtats skips it, while the first entry still
    // has the setting turned off.
    vu.vueMarquee = VueMarquee(vue);
    mesDocumentsVus.push_back(std::move(vu));
}

void TexteurWordCtrl::SauveEtatsFenetres()
{
    ObjetWord fenetre;
    maRefApplication.DonneObjetPropriete(p1004, fenetre);
    uint32_t etat = 0;
    // 1 or 2 is a state that can be restored, 0 an answer that was not recognised, -1 no answer.
    // The last two are never sent back.
    monEtatFenetreSauve = LisEnumereBrut(fenetre, p1082, etat) ? Decode(etat, 0x0256, 1, 2, 0) : -1;
    monEtatFenetreLu = true;
}

void TexteurWordCtrl::PrepareVuePourCorrection()
{
    // Only the main story needs these two settings cleared. SauveEtatVue must have run before, as
    // it keeps the values RestaureEtatVue writes back.
    if (monTypeHistoire != 1) return;
    ObjetWord vue;
    DonneVue(maRefApplication, vue);
    vue.MetsEntier(pVue3423, 0);
    maRefDocument.MetsEntier(pDocument1414, 0);
}

void TexteurWordCtrl::RestaureEtats()
{
    if (maRefApplication.DonneCible() != nullptr) {
        const bool documents = maRefApplication.CompteElements(cDocument) >= 1;
        for (const DocumentVu& vu : mesDocumentsVus) {
            // A view that was already marked when recorded belongs to the user's settings and is
            // left alone.
            if (!documents || vu.vueMarquee) continue;
            ObjetWord document;
            // Documents are found again by name, so one closed or renamed since is meant to come
            // back null and be passed over.
            ElementNomme(maRefApplication, cDocument, UniChaine(vu.nom, UniChaine::kCodageUTF8), document);
            if (document.EstNul()) continue;
            ObjetWord vue;
            DonneVue(document, vue);
            vue.MetsEntier(pVue3450, 0);
        }
    }
    mesDocumentsVus.clear();
    // Without a saved state there is nothing to compare with, and without a target nobody to ask.
    if (!monEtatFenetreLu || maRefApplication.DonneCible() == nullptr) return;
    ObjetWord fenetre;
    maRefApplication.DonneObjetPropriete(p1004, fenetre);
    uint32_t etat = 0;
    if (!LisEnumereBrut(fenetre, p1082, etat)) return;
    const int32_t actuel = Decode(etat, 0x0256, 1, 2, 0);
    // Written only when the state differs from the saved one, so an unchanged window receives no
    // event.
    if (actuel != monEtatFenetreSauve && monEtatFenetreSauve > 0)
        fenetre.MetsEnumere(p1082, 0x02560000u + static_cast<uint32_t>(monEtatFenetreSauve));
}
