/*
 * Takes a batch of object specifiers sent by a host application and lets the corrector read,
 * select and change the text behind it through Apple events. AccepteLot keeps the sender's address
 * and the list; PrepareLot, run later and once, resolves one object into monObjet, its outermost
 * container and the selection bounds. The other methods then address character ranges of monObjet,
 * so they need that step done first. Local positions are 0-based with an exclusive end, and Borne
 * and Plage convert them from and to the host's 1-based inclusive ones. Differences between hosts
 * hang on the kind code, tested by EstSorte.
 */
#include "connectors/text/hosts/TexteurWS.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "app/corrector/CtrlCorrecteur.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/text/ServiceAlertes.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "connectors/office/LanceurMenuServices.h"

namespace {

constexpr plat::OSType C(const char* t)
{
    return plat::CodeQuatreCar(t);
}

constexpr plat::OSType kCaractere = C("cha ");
constexpr plat::OSType kObjet = C("obj ");

// One word: blanks and controls, one run of visible characters, blanks and
// controls.
bool EstMotSeul(const std::string& texte)
{
    // Classes up to 13 count as visible, and DonneMotSelectionne trims by the same threshold, so
    // the two must change together. An empty or all-blank text has no such character and is not a
    // word.
    const bool visible = std::any_of(texte.begin(), texte.end(), [](char c) { return ClasseCar(c) <= 13; });
    return visible && EstUnSeulMot(texte.c_str());
}

// The container of a specifier ('from'), false when it has none.
bool Conteneur(const AEDesc& spec, StAEDescriptor& conteneur)
{
    // Both the specifier and its container must be objects. A container of another type, such as a
    // null descriptor for the application, gives false, which is what ends the outward walk in
    // PrepareObjet. On false, conteneur is left untouched.
    if (spec.Type() != kObjet) return false;
    const AEDesc* from = spec.Parametre(plat::keyAEContainer);
    if (from == nullptr || from->Type() != kObjet) return false;
    conteneur = *from;
    return true;
}

}  // namespace

TexteurWS::TexteurWS(std::uint8_t sorte) : AgentTexteur(sorte)
{
    // Kinds 3, 4, 9 and 10 give «*» a sense of their own: nothing is
    // reported on it.
    if (EstSorte({3, 4, 9, 10})) mesMotsDeLHote.push_back(UniChaine("*", UniChaine::kCodageUTF8));
}

TexteurWS::~TexteurWS() = default;

// A kind that is in none of the lists passed here takes the default branches: its whole text is
// read to learn the length, ranges count from the start, and corrections go out as 'setd' on a
// range.
bool TexteurWS::EstSorte(std::initializer_list<int> sortes) const
{
    return std::find(sortes.begin(), sortes.end(), monCodeTexteur) != sortes.end();
}

// Asks the host for no text: the objects stay unresolved until PrepareLot. Errors thrown while the
// address is built become the result, and on any error the factory deletes the agent.
plat::OSErr TexteurWS::AccepteLot(const AppleEvent& evenement)
{
    try {
        plat::ProcessSerialNumber psn{};
        UtilAE::DonneAdresseExpediteur(evenement, psn);
        monPSN = psn;
        UtilAE::CreeAdresseClient(psn, monAdresse);
    } catch (plat::OSErr erreur) {
        return erreur;
    } catch (...) {
        return UtilAE::kErrMauvaisType;
    }
    // A missing direct object becomes a default descriptor, so the list test below deals with both
    // a missing and a wrong parameter.
    const AEDesc* direct = evenement.Parametre(plat::keyDirectObject);
    monLot = direct != nullptr ? *direct : AEDesc();
    if (!static_cast<const AEDesc&>(monLot).EstListe()) {
        MessageAlerte(TypesDialogue::kNiveauAvertissement, 22, -1);
        return UtilAE::kErrMauvaisType;
    }
    monNbObjets = 1;
    UtilAE::CompteElements(monLot);
    return plat::noErr;
}

// Reads monObjet as it stands now, so callers must set it first. True does not promise text: it
// also comes back, with texte empty, when the user's answer asks to close. With question false,
// -1701 and -108 fail without a message, but the other errors still show an alert.
bool TexteurWS::LisTexteObjet(std::string& texte, bool question)
{
    texte.clear();
    plat::OSErr erreur = plat::noErr;
    try {
        StAppleEvent ae(C("core"), C("getd"), monAdresse);
        ae.AjouteParametre(plat::keyDirectObject, monObjet);
        erreur = UtilAE::EnvoieSurFil(ae.mEvenement, ae.mReponse, kDelai);
        if (erreur == plat::noErr) {
            const AEDesc* errn = ae.mReponse.Parametre(plat::keyErrorNumber);
            const AEDesc* valeur = ae.mReponse.Parametre(plat::keyDirectObject);
            // The sending can succeed while the host reports its own failure inside the reply, so
            // both are checked. An error number of 0 in the reply counts as success.
            if (errn != nullptr && UtilAE::LisCourtDesc(*errn) != plat::noErr) {
                erreur = UtilAE::LisCourtDesc(*errn);
            } else if (valeur == nullptr) {
                erreur = -1701;
            } else {
                std::vector<char> tampon(static_cast<std::size_t>(kTailleTexte));
                // The size is cut to the buffer's, so the assign stays within it even if a larger
                // length is reported; a text longer than kTailleTexte is read only up to there.
                const std::size_t n = std::min(
                    UtilAE::LisDonneesDesc(*valeur, plat::typeChar, tampon.data(), tampon.size()), tampon.size());
                texte.assign(tampon.data(), n);
                // One blank for one NUL keeps the length, hence all positions, and stops C-string
                // readers such as EstUnSeulMot from ending early.
                std::replace(texte.begin(), texte.end(), '\0', ' ');
                return true;
            }
        }
    } catch (plat::OSErr e) {
        // The reader's own coercion error is folded into -1700, so that both end in the same
        // message below.
        erreur = e == UtilAE::kErrCoercionLecteur ? -1700 : e;
    } catch (...) {
        erreur = -1700;
    }
    if (erreur == -1701 || erreur == -108) {
        if (!question) return false;
        if (MessageAlerte(TypesDialogue::kNiveauInformation, 20, 103, TypesDialogue::kSorteOuiNon) ==
            kBoutonDictionnaires) {
            estFermetureDemandee = true;
            return true;
        }
        RetourneAuTexteur();
        return false;
    }
    if (erreur == -1700) {
        MessageAlerte(TypesDialogue::kNiveauAvertissement, question && EstSorte({4, 9, 10}) ? 55 : 16, -1);
    } else {
        MessageAlerte(TypesDialogue::kNiveauAvertissement, 22, -1);
    }
    return false;
}

// Four kinds are asked for a count, which moves no text. For the others the whole text is read, so
// the length is at most kTailleTexte. A failed reading gives 0.
std::int32_t TexteurWS::LongueurObjet()
{
    if (EstSorte({3, 4, 9, 10}))
        return static_cast<std::int32_t>(std::max(0L, UtilAE::CompteCaracteres(monAdresse, monObjet)));
    std::string texte;
    return LisTexteObjet(texte, false) ? static_cast<std::int32_t>(texte.size()) : 0;
}

// Turns a host bound into a local position: a start k becomes k - 1, an end k stays k. In a text
// of 10, start 3 and end 5 give [2, 5).
std::int32_t TexteurWS::Borne(const AEDesc& cle, bool fin, std::int32_t longueur) const
{
    if (cle.Type() == plat::typeAbsoluteOrdinal) {
        const plat::OSType o = UtilAE::LisTypeDesc(cle);
        return o == C("last") ? longueur : 0;
    }
    long k = UtilAE::LisEntierDesc(cle);
    if (k < 0) {
        // Kind 7's negative indexes are brought back by adding 65536, so -5536 is read as 60000.
        // For the other kinds a negative index counts from the end: -1 in a text of 10 is
        // character 10.
        if (monCodeTexteur == 7) {
            while (k < 0) k += 65536;
        } else {
            k = longueur + k + 1;
        }
    }
    // The clamp absorbs indexes outside the text: a start of 0 would give -1 and becomes 0, and
    // one beyond the end becomes longueur.
    return static_cast<std::int32_t>(std::clamp<long>(fin ? k : k - 1, 0, longueur));
}

// True when the object amounts to one selected word. Three forms are told apart: a range, a
// numeric index for kinds 3, 4, 9 and 10, and anything else, taken whole. For the first two
// monObjet is replaced by its container, because the positions stored count from the container's
// start.
bool TexteurWS::PrepareObjet()
{
    if (monObjet.Type() != kObjet) return false;
    monMotSelectionne[0] = '\0';
    monDebutSelection = maFinSelection = 0;
    // The outermost container is the document.
    monConteneur = monObjet;
    // Climbs until a container is no longer an object. An object with no object around it is its
    // own document.
    for (StAEDescriptor c; Conteneur(monConteneur, c);) monConteneur = c;
    char nom[256];
    UtilAE::DonneNomObjet(monAdresse, monConteneur, nom, sizeof nom);
    MetsNomDocument(nom);
    const plat::OSType forme = UtilAE::DonneFormeSpec(monObjet);
    StAEDescriptor cle;
    UtilAE::DonneCleSpec(monObjet, cle);
    // Keeps at most kTailleMot bytes from depuis on, plus the final NUL. A start at or past the
    // end of the text keeps an empty word.
    auto garde = [this](const std::string& t, std::size_t depuis) {
        const std::size_t n = depuis < t.size() ? std::min(t.size() - depuis, kTailleMot) : 0;
        std::memcpy(monMotSelectionne, t.data() + std::min(depuis, t.size()), n);
        monMotSelectionne[n] = '\0';
    };
    StAEDescriptor conteneur;
    if (forme == C("rang") && Conteneur(monObjet, conteneur)) {
        StAEDescriptor debut, fin;
        UtilAE::DonneBornesIntervalle(monObjet, debut, fin);
        if (EstSorte({3, 4, 9, 10})) {
            std::string mot;
            // The word must be read while monObjet is still the range; after the assignment below
            // the same call would read the whole container.
            LisTexteObjet(mot, true);
            garde(mot, 0);
            monObjet = conteneur;
            maFinDocument = static_cast<std::int32_t>(std::max(0L, UtilAE::CompteCaracteres(monAdresse, monObjet)));
            monDebutSelection = Borne(debut, false, maFinDocument);
            maFinSelection = std::max(monDebutSelection, Borne(fin, true, maFinDocument));
            // A range of one byte is taken as a caret, not a word: host range 5 to 5 becomes the
            // empty selection [4, 4).
            if (mot.size() == 1) {
                maFinSelection = monDebutSelection;
                return false;
            }
            return mot.size() >= 2 && EstMotSeul(mot);
        }
        monObjet = conteneur;
        std::string texte;
        LisTexteObjet(texte, true);
        maFinDocument = static_cast<std::int32_t>(texte.size());
        monDebutSelection = Borne(debut, false, maFinDocument);
        maFinSelection = std::max(monDebutSelection, Borne(fin, true, maFinDocument));
        garde(texte, static_cast<std::size_t>(monDebutSelection));
        return EstMotSeul(std::string(monMotSelectionne));
    }
    if (cle.Type() == plat::typeSInt32 && EstSorte({3, 4, 9, 10}) && Conteneur(monObjet, conteneur)) {
        const long k = UtilAE::LisEntierDesc(cle);
        monObjet = conteneur;
        std::string texte;
        LisTexteObjet(texte, true);
        maFinDocument = static_cast<std::int32_t>(texte.size());
        // An index is a caret, so start and end are equal and the result is never a word. In a
        // text of 10, index 1 gives 0, index 11 gives 10, and -1 gives 10 too, the very end.
        const long debut = k < 0 ? static_cast<long>(texte.size()) + k + 1 : k - 1;
        monDebutSelection = maFinSelection = static_cast<std::int32_t>(std::clamp<long>(debut, 0, maFinDocument));
        return false;
    }
    std::string texte;
    LisTexteObjet(texte, true);
    maFinDocument = static_cast<std::int32_t>(texte.size());
    if (monCodeTexteur == 7 && monNbObjets > 1) {
        // The mail program's object holds its header before the message's
        // body: the check starts at the body when it is found there.
        const std::string corps = LisCorpsMessage();
        // The test for an empty body is needed: find with an empty string matches at 0 and would
        // select the whole text, header included.
        const std::size_t debut = corps.empty() ? std::string::npos : texte.find(corps);
        if (debut != std::string::npos) {
            monDebutSelection = static_cast<std::int32_t>(debut);
            maFinSelection = maFinDocument;
        }
    }
    if (texte.empty()) return false;
    garde(texte, 0);
    if (!EstMotSeul(std::string(monMotSelectionne))) return false;
    monDebutSelection = 0;
    maFinSelection = maFinDocument;
    return true;
}

// Gives an empty string on any failure, without a message; the caller then leaves the selection
// where it was. NULs must be replaced exactly as in LisTexteObjet, or the search for the body in
// the object's text could miss.
std::string TexteurWS::LisCorpsMessage()
{
    try {
        StAEDescriptor application, message, corps;
        UtilAE::CreeDescNul(application);
        UtilAE::CreeSpecIndex(1, C("euMS"), application, message);
        StAppleEvent ae(C("core"), C("getd"), monAdresse);
        StAEDescriptor propriete;
        UtilAE::CreeSpecPropriete(C("eBod"), message, propriete);
        ae.AjouteParametre(plat::keyDirectObject, propriete);
        if (UtilAE::EnvoieSurFil(ae.mEvenement, ae.mReponse, kDelai) != plat::noErr) return {};
        if (const AEDesc* errn = ae.mReponse.Parametre(plat::keyErrorNumber);
            errn != nullptr && UtilAE::LisCourtDesc(*errn) != plat::noErr)
            return {};
        const AEDesc* valeur = ae.mReponse.Parametre(plat::keyDirectObject);
        if (valeur == nullptr) return {};
        std::vector<char> tampon(static_cast<std::size_t>(kTailleTexte));
        const std::size_t n =
            std::min(UtilAE::LisDonneesDesc(*valeur, plat::typeChar, tampon.data(), tampon.size()), tampon.size());
        std::string texte(tampon.data(), n);
        // As the object's text is read.
        std::replace(texte.begin(), texte.end(), '\0', ' ');
        return texte;
    } catch (...) {
        return {};
    }
}

// Returns 2 for a single word, 1 for a text that is not empty, 0 when there is nothing to check.
// It clears estFermetureDemandee, so running it again would lose the user's answer; PrepareLot
// guards against that.
int TexteurWS::PrepareObjetSuivant()
{
    monIndexObjet = 0;
    maFinDocument = 0;
    estFermetureDemandee = false;
    ++monIndexObjet;
    long n = 0;
    // Kind 7 takes the last object of the list, the others the first. An empty list makes
    // monNbObjets 0, which skips the reading below.
    if (monCodeTexteur == 7) {
        n = UtilAE::CompteElements(monLot);
        monIndexObjet = monNbObjets = n;
    }
    bool objet = false;
    if (monNbObjets != 0) {
        try {
            UtilAE::DonneNiemeDesc(monLot, static_cast<long>(monIndexObjet), monObjet, kObjet);
            objet = monObjet.Type() == kObjet;
            StAEDescriptor conteneur;
            // With several objects from kind 7, the container of the last one is checked in its
            // place. PrepareObjet sees the same count above 1 and then looks for the body.
            if (objet && monCodeTexteur == 7 && n > 1 && Conteneur(monObjet, conteneur)) monObjet = conteneur;
        } catch (...) {
            objet = false;
        }
    }
    if (!objet) {
        // An empty batch is no error when a menu command is waiting for this process: 0 is
        // returned with no message, and control is not handed back here.
        if (PrendsCommandeEnAttente()) return 0;
        MessageAlerte(TypesDialogue::kNiveauAvertissement, 55, -1);
        RendsLaMainAuTexteur(kModuleCorrecteur);
        return 0;
    }
    bool mot = false;
    try {
        mot = PrepareObjet();
    } catch (...) {
        mot = false;
    }
    return mot ? 2 : maFinDocument > 0 ? 1 : 0;
}

bool TexteurWS::PrendsCommandeEnAttente()
{
    LanceurMenuServices* lanceur = LanceurMenuServices::DonneInstance();
    if (lanceur == nullptr || !lanceur->CommandeEnAttente(monPSN)) return false;
    // Taken once: a later empty batch of this host is told again.
    lanceur->OublieCommandeEnAttente();
    return true;
}

int TexteurWS::PrepareLot()
{
    // The flag is set before the work, so a call that comes in while the first is still running
    // returns at once instead of asking the host a second time.
    if (monLotPrepare) return maSorteLot;
    monLotPrepare = true;
    maSorteLot = PrepareObjetSuivant();
    return maSorteLot;
}

void TexteurWS::PrepareRequete(int sorte, int a, int b, int c)
{
    AgentTexteur::PrepareRequete(sorte, a, b, c);
    // Once, for the batch's command: a tool resuming on the agent comes
    // here again, and must neither ask the user again nor clear the close
    // request the answer left.
    PrepareLot();
}

void TexteurWS::SynchronisePositions()
{
    // The host's text may have changed since the last call. A stale length would shift the ranges
    // of kinds 5 and 6, which Plage counts from maFinDocument.
    maFinDocument = LongueurObjet();
    if (EstSorte({4, 9, 10}) && !monPourCorrecteur) {
        StAEDescriptor nul;
        UtilAE::CreeDescNul(nul);
        monDebutSelection = static_cast<std::int32_t>(UtilAE::DonneDebutSelection(monAdresse, nul));
    }
}

// The whole object is read again on each call, then cut. Clamping fin against the corrected debut
// makes reversed or outlying bounds give an empty text, as does a failed reading.
void TexteurWS::DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    texte = UniChaine();
    std::string t;
    if (!LisTexteObjet(t, false)) return;
    debut = std::clamp(debut, 0, static_cast<std::int32_t>(t.size()));
    fin = std::clamp(fin, debut, static_cast<std::int32_t>(t.size()));
    texte = UniChaine(t.data() + debut, UniChaine::kCodageMacRoman, fin - debut);
}

// Converts [debut, fin) to inclusive host characters: [2, 5) becomes 3 to 5. Equal bounds give an
// end one below the start, 3 to 2 for [2, 2), which SelectionneMot uses as an insertion point.
void TexteurWS::Plage(std::int32_t debut, std::int32_t fin, StAEDescriptor& plage) const
{
    long a = debut + 1, b = fin;
    // These kinds are addressed from the end: with a length of 10, [2, 5) becomes -8 to -6, the
    // same characters 3 to 5. The result is right only while maFinDocument matches the host's
    // text.
    if (EstSorte({5, 6})) {
        a = debut - maFinDocument;
        b = fin - 1 - maFinDocument;
    }
    UtilAE::CreeSpecIntervalle(a, b, kCaractere, monObjet, kCaractere, plage);
}

// Errors are dropped here, so callers cannot learn whether the host made the selection.
void TexteurWS::Selectionne(const AEDesc& objet)
{
    try {
        StAppleEvent ae(C("misc"), C("slct"), monAdresse);
        ae.AjouteParametre(plat::keyDirectObject, objet);
        ae.Envoie(1);
    } catch (...) {
    }
}

void TexteurWS::SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t)
{
    try {
        StAEDescriptor plage;
        Plage(debut, fin, plage);
        // Kinds 4, 9 and 10 get a true selection; 5, 6 and 13 have the range's 'pBgH' property set
        // instead. For other kinds nothing is sent.
        if (EstSorte({4, 9, 10})) {
            Selectionne(plage);
        } else if (EstSorte({5, 6, 13})) {
            UtilAE::MetsPropriete(monAdresse, plage, AEDesc::Booleen(true), C("pBgH"));
        }
    } catch (...) {
    }
    // Stored outside the try, so the local selection moves even if the host refused. RemplaceMot
    // builds its range from these two values.
    monDebutSelection = debut;
    maFinSelection = fin;
}

// The order matters: the caret is put at the word's start, the host is told to run its script, and
// the word is selected last, so that the script cannot undo the final selection.
void TexteurWS::SelectionneMot(std::int32_t debut, std::int32_t fin)
{
    try {
        StAEDescriptor point, plage, script;
        Plage(debut, debut, point);
        Selectionne(point);
        UtilAE::CreeDescTexte("TexoCorrManu", script);
        StAppleEvent ae(C("misc"), C("dosc"), monAdresse);
        ae.AjouteParametre(plat::keyDirectObject, script);
        ae.Envoie(1);
        Plage(debut, fin, plage);
        Selectionne(plage);
    } catch (...) {
    }
    monDebutSelection = debut;
    maFinSelection = fin;
}

void TexteurWS::SelectionneMotDansPhrase(CellulePhrase* cellule, std::int16_t index, std::int16_t dernier)
{
    if (cellule == nullptr) return;
    std::int32_t debut = 0, fin = 0;
    DonnePlageJetons(*cellule, index, dernier, debut, fin);
    // A negative start means the tokens have no place in the text: nothing is selected and the
    // host is not brought forward.
    if (debut < 0) return;
    if (EstSorte({4, 9, 10})) {
        SelectionneMot(debut, fin);
    } else {
        SelectionneIntervalle(debut, fin, -1);
    }
    RetourneAuTexteur();
}

bool TexteurWS::CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase, std::int32_t,
                                   const UniChaine& texte, bool suite)
{
    try {
        UniChaine remplacement(texte);
        LisTexteIntervalle(debut, fin, finPhrase, remplacement);
        if (debut < 0 || fin < debut) return false;
        std::int32_t a = debut, b = fin;
        // Kinds 9 and 10 count from the start of the selection: with it at 100, [105, 110) becomes
        // [5, 10), that is characters 6 to 10.
        if (EstSorte({9, 10})) {
            a -= monDebutSelection;
            b -= monDebutSelection;
        }
        StAEDescriptor plage, valeur;
        Plage(a, b, plage);
        UtilAE::CreeDescTexte(remplacement.PreteCString(UniChaine::kCodageMacRoman), valeur);
        StAppleEvent ae(C("core"), C("setd"), monAdresse);
        ae.AjouteParametre(plat::keyDirectObject, plage);
        ae.AjouteParametre(C("data"), valeur);
        // Here the result tells how the sending went. On the other path true means no more than
        // that nothing was thrown.
        if (suite && EstSorte({3, 4, 9, 10})) {
            return UtilAE::EnvoieSurFil(ae.mEvenement, ae.mReponse, kDelai) == plat::noErr;
        }
        ae.Envoie(1);
        return true;
    } catch (...) {
        return false;
    }
}

void TexteurWS::RemplaceMot(const UniChaine& texte)
{
    try {
        const std::string octets = texte.PreteCString(UniChaine::kCodageMacRoman);
        StAEDescriptor valeur;
        UtilAE::CreeDescTexte(octets.c_str(), valeur);
        // For these kinds the host's current selection, a property of the document, is replaced,
        // so the stored positions play no part. The others have the stored range overwritten.
        if (EstSorte({4, 9, 10})) {
            UtilAE::MetsPropriete(monAdresse, monConteneur, valeur, C("sele"));
        } else {
            StAEDescriptor plage;
            Plage(monDebutSelection, maFinSelection, plage);
            StAppleEvent ae(C("core"), C("setd"), monAdresse);
            ae.AjouteParametre(plat::keyDirectObject, plage);
            ae.AjouteParametre(C("data"), valeur);
            ae.Envoie(1);
            // Plage counts from the end for these kinds, so the length has to follow the
            // replacement: 6 bytes over 4 in a text of 100 make it 102. Otherwise the next range
            // would be off by 2.
            if (EstSorte({5, 6}))
                maFinDocument += static_cast<std::int32_t>(octets.size()) - (maFinSelection - monDebutSelection);
        }
    } catch (...) {
        // Seen at the next reading.
    }
}

// Tests the document with a request suited to the kind; any exception counts as dead. It is not a
// pure query: kinds 4, 9 and 10 are told to select the document, and kind 6 may change monObjet
// and monConteneur.
bool TexteurWS::DocEstMort()
{
    try {
        if (EstSorte({4, 9, 10})) {
            StAEDescriptor doc;
            UtilAE::CreeSpecNomSansConteneur(C("docu"), monNomDocument.c_str(), doc);
            return !UtilAE::EnvoieEvenementSimple(monAdresse, doc, C("slct"), C("misc"));
        }
        if (monCodeTexteur == 6) {
            StAEDescriptor nul;
            UtilAE::CreeDescNul(nul);
            // Windows are tried by index until one bears the document's name; an empty name marks
            // the end of the list. The match also rebinds the container and takes the window's
            // last 'ctxt' as the object, so later ranges follow a window whose index has changed.
            for (long i = 1; i < 1000; ++i) {
                StAEDescriptor fenetre;
                UtilAE::CreeSpecIndex(i, C("cwin"), nul, fenetre);
                char nom[256];
                UtilAE::DonneNomObjet(monAdresse, fenetre, nom, sizeof nom);
                if (nom[0] == '\0') return true;
                if (monNomDocument == nom) {
                    monConteneur = fenetre;
                    StAEDescriptor texte;
                    UtilAE::CreeSpecIndex(-1, C("ctxt"), fenetre, texte);
                    monObjet = texte;
                    return false;
                }
            }
            return true;
        }
        StAEDescriptor plage;
        // One character is enough as a probe: the last for kind 5, which is addressed from the
        // end, the first for the rest.
        if (monCodeTexteur == 5) {
            UtilAE::CreeSpecIntervalle(-1, -1, kCaractere, monObjet, kCaractere, plage);
        } else {
            UtilAE::CreeSpecIntervalle(1, 1, kCaractere, monObjet, kCaractere, plage);
        }
        StAppleEvent ae(C("core"), C("getd"), monAdresse);
        ae.AjouteParametre(plat::keyDirectObject, plage);
        plat::OSErr erreur = UtilAE::EnvoieSurFil(ae.mEvenement, ae.mReponse, kDelai);
        if (erreur == plat::noErr) {
            if (const AEDesc* errn = ae.mReponse.Parametre(plat::keyErrorNumber); errn != nullptr)
                erreur = UtilAE::LisCourtDesc(*errn);
        }
        // Three codes alone mean dead. Any other error leaves the document alive, so a host that
        // merely fails to answer this request does not lose its corrector.
        const bool mort = erreur == -1728 || erreur == -906 || erreur == -600;
        // The mail program's message may have been renamed since: the
        // corrector's title follows.
        if (monCodeTexteur == 7 && erreur == plat::noErr && monCorrecteur != nullptr) monCorrecteur->AfficheTitre();
        return mort;
    } catch (...) {
        return true;
    }
}

// The pointer is to a buffer of the calling thread, overwritten by the next call there; callers
// must copy what they keep and never free it.
const char* TexteurWS::DonneMotSelectionne()
{
    static thread_local char tampon[kTailleMot + 1];
    // The kept bytes can run past the selection, since a range may be kept from its start without
    // regard to its end, so they are cut to its length before trimming. With 5 bytes selected, «
    // mot » between two blanks gives a = 1, b = 4.
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(maFinSelection - monDebutSelection, 0)),
                                   std::min(kTailleMot, std::strlen(monMotSelectionne)));
    std::size_t a = 0, b = n;
    while (a < b && ClasseCar(monMotSelectionne[a]) > 13) ++a;
    while (b > a && ClasseCar(monMotSelectionne[b - 1]) > 13) --b;
    std::memcpy(tampon, monMotSelectionne + a, b - a);
    tampon[b - a] = '\0';
    return tampon;
}

void TexteurWS::RetourneAuTexteur()
{
    UtilAE::EnvoieEvenementSimple(monAdresse, AEDesc(), C("actv"), C("misc"));
}

void EnregistreFabriqueTexteurWS()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        DonneServeurRequetesExternes().MetsFabriqueTexteurWS(
            [](const AppleEvent& evenement, std::uint8_t code, int& sorte, int& variante) -> AgentTexteur* {
                // Ownership passes to the caller with the returned pointer. A refused batch is
                // deleted here, and null tells the server that there is no agent.
                auto* agent = new TexteurWS(code);
                if (agent->AccepteLot(evenement) != plat::noErr) {
                    delete agent;
                    return nullptr;
                }
                // Until its deferred step asks it: the corrector.
                sorte = 1;
                variante = 0;
                return agent;
            });
        // The cast is unchecked: this function must be given agents made by the factory above and
        // no others.
        DonneServeurRequetesExternes().MetsSorteLotWS(
            [](AgentTexteur& agent) { return static_cast<TexteurWS&>(agent).PrepareLot(); });
    });
}
