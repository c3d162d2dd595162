/*
 * Reads, selects and corrects text in the word processor through numbered commands, macros,
 * document variables and Apple events, choosing among them by host version. A request arrives in a
 * document variable as fields separated by spaces, which are peeled off from the right, so the
 * order of the parsing calls mirrors the layout of the string. Results land in process-wide
 * buffers that the next call may overwrite. The registration at the end creates the agents and can
 * replace one by a TexteurWordCtrl before a command.
 */
#include "connectors/wordproc/TexteurWord.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/TablePreparateurs.h"
#include "connectors/wordproc/CodesWord.h"
#include "connectors/wordproc/CommandeWord.h"
#include "connectors/wordproc/TexteurWordCtrl.h"

using namespace word;

// Each new TexteurWord points this at its own address, so the last one built wins. It does not own
// that address.
ObjetWord gSelectionWord;

namespace {

char gSelection[TexteurWord::kTailleSelection];
char gBloc[TexteurWord::kTailleBloc];
// Shared by all the agents. DocEstMort also writes the window name here for hosts up to 2001, so a
// request must be fully parsed before that call.
char gRequete[TexteurWord::kTailleRequete];
char gSynchro[TexteurWord::kTailleSynchro];

constexpr std::int16_t kCmdSelectionne = -32399;
constexpr std::int16_t kTextePlage = -32398;
constexpr std::int16_t kTexteSelection = -32747;
constexpr std::int16_t kEcrisSelection = -32750;
constexpr std::int16_t kLisVariable = -32435;
constexpr std::int16_t kMetsVariable = -32436;
constexpr std::int16_t kNomFenetre = -32709;
constexpr std::int16_t kActiveDocument = -32670;
constexpr std::int16_t kMontreSelection = 122;
constexpr std::int16_t kMacro = 215;
constexpr std::int16_t kApresInsertion = 665;
// This counts every try, the first included.
constexpr int kEssaisOccupe = 19;

std::string Roman(const UniChaine& t)
{
    // The text is copied out of the lent pointer, and a null pointer becomes an empty string.
    const char* c = t.PreteCString(UniChaine::kCodageMacRoman);
    return c != nullptr ? std::string(c) : std::string();
}

// The leading decimal number of a text, held within 32 bits.
std::int32_t Entier(const char* texte)
{
    // Reading stops at the first character that is not part of the number, so "11.5" gives 11, and
    // a text without a leading number gives 0.
    const long long v = std::strtoll(texte, nullptr, 10);
    return static_cast<std::int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

// Kept inside a function so that it is constructed at first use, whichever of the two functions
// below comes first. It stays empty until one of them fills it.
std::function<AgentTexteur*(const ProcessSerialNumber&, const std::string&)>& FabriqueCtrl()
{
    static std::function<AgentTexteur*(const ProcessSerialNumber&, const std::string&)> f;
    return f;
}

}  // namespace

char* TexteurWord::TamponSelection()
{
    return gSelection;
}
char* TexteurWord::TamponBloc()
{
    return gBloc;
}
char* TexteurWord::TamponRequete()
{
    return gRequete;
}
char* TexteurWord::TamponSynchro()
{
    return gSynchro;
}

TexteurWord::TexteurWord() : AgentTexteur(kCodeTexteur)
{
    monCodeTexteur = kCodeTexteur;
    UtilAE::CreeAdresseSignature(kSignature, monAdresseWord);
    // The wrappers hold a pointer to this member, not a copy. Each object below is built from the
    // previous one and inherits the pointer, so the order of these lines matters.
    monApplication.MetsCible(&monAdresseWord.mDesc);
    monApplication.DonneObjetSelection(gSelectionWord);
    monApplication.DonneObjetPropriete(p1004, monObjet1004);
    monObjet1004.DonneObjetPropriete(p1568, monObjet1568);
    monObjet1568.DonneObjetPropriete(pVue, monObjetW254);
}

TexteurWord::~TexteurWord() noexcept(false)
{
    // The process-wide selection must not keep pointing at this address.
    if (gSelectionWord.maCible == &monAdresseWord.mDesc) {
        gSelectionWord.maCible = nullptr;
        gSelectionWord.monSpec.Vide();
    }
}

void TexteurWord::MetsProcessus(const ProcessSerialNumber& psn, const std::string& nom)
{
    monPSN = psn;
    StAEDescriptor adresse;
    UtilAE::CreeAdresseClient(psn, adresse);
    // Assigning into the member keeps its place in memory, so the wrappers built in the
    // constructor now reach the new process without being rebuilt.
    monAdresseWord = adresse;
    MetsNomDocument(nom);
}

// ---- Command calls

std::int16_t TexteurWord::LanceMacro(const char* nom, bool attendre)
{
    ArgumentsWord bloc;
    InitialiseArguments(bloc, kResultatAucun, nullptr, 0);
    AjouteArgumentChaine(bloc, nom, 1, 1, 25);
    AjouteArgumentCourt(bloc, 1, 501, 1);
    // Waiting is needed when the caller then reads a variable that the macro sets, as
    // SynchronisePositions and DonneBlocParMacro do. The screen and code macros are launched
    // without it.
    return AppelleWord(kMacro, 2, bloc.nombre, bloc.arguments, nullptr, attendre);
}

std::int16_t TexteurWord::LisVariable(const char* nom, char* tampon, std::int32_t taille)
{
    ArgumentsWord bloc;
    // A failed call thus leaves an empty string instead of old content. The size travels as 16
    // bits, so it must not exceed 65535.
    tampon[0] = 0;
    return AppelleCommandeWord(true, bloc, kLisVariable, kResultatChaine, tampon, static_cast<uint16_t>(taille), "s",
                               nom);
}

std::int16_t TexteurWord::MetsVariable(const char* nom, const char* valeur)
{
    ArgumentsWord bloc;
    return AppelleCommandeWord(true, bloc, kMetsVariable, kResultatAucun, nullptr, 0, "ss", nom, valeur);
}

// ---- Parsing

std::int32_t TexteurWord::LisNombreFinal(const char* chaine, std::int32_t longueur, std::int32_t& pos)
{
    // For "abc 12 -34" the last space is at 6, so pos becomes 6 and the value -34. Characters
    // other than digits and the minus sign are skipped. Without a space pos is -1 and the whole
    // string is read.
    std::int32_t i = longueur - 1;
    while (i >= 0 && chaine[i] != ' ') --i;
    pos = i;
    // A number too long for 32 bits stops growing at the largest one.
    std::int64_t valeur = 0;
    bool negatif = false;
    for (std::int32_t j = i + 1; j < longueur; ++j) {
        const char c = chaine[j];
        if (c == '-') negatif = true;
        if (c >= '0' && c <= '9') valeur = std::min<std::int64_t>(valeur * 10 + (c - '0'), INT32_MAX);
    }
    return static_cast<std::int32_t>(negatif ? -valeur : valeur);
}

std::int32_t TexteurWord::ExtraisNombreFinal(char* chaine)
{
    std::int32_t pos = -1;
    std::int32_t n = LisNombreFinal(chaine, static_cast<std::int32_t>(std::strlen(chaine)), pos);
    // Cutting at the space exposes the previous field: "G 5 9" gives 9 and leaves "G 5". A string
    // without a space is emptied, so further calls give 0 instead of failing.
    chaine[pos >= 0 ? pos : 0] = 0;
    return n;
}

void TexteurWord::ExtraisSelection(char* chaine)
{
    // The end is written last and so comes off first: "120 135" gives end 135, then start 120.
    maFinSelection = ExtraisNombreFinal(chaine);
    monDebutSelection = ExtraisNombreFinal(chaine);
}

void TexteurWord::ExtraisPositionsEtDrapeaux(char* chaine)
{
    // From left to right the string holds the selection's start and end, the document's end, the
    // scrolling, non-editable, A, Delta, B and text zone flags, then the zone's start. Swapping
    // two lines here would give fields each other's values without an error. Fields missing on the
    // left read as 0.
    monDebutZoneTexte = ExtraisNombreFinal(chaine);
    monZoneTexte = ExtraisNombreFinal(chaine) != 0;
    monIndicateurB = ExtraisNombreFinal(chaine) != 0;
    monIndicateurDelta = ExtraisNombreFinal(chaine) != 0;
    monIndicateurA = ExtraisNombreFinal(chaine) != 0;
    monTexteNonEditable = ExtraisNombreFinal(chaine) != 0;
    monSansDefilement = ExtraisNombreFinal(chaine) != 0;
    maFinDocument = ExtraisNombreFinal(chaine);
    ExtraisSelection(chaine);
}

void TexteurWord::ExtraisVersionModele(char* chaine, std::string& sortie)
{
    sortie.clear();
    const std::int32_t n = static_cast<std::int32_t>(std::strlen(chaine));
    std::int32_t i = n - 1;
    while (i >= 0 && chaine[i] != ' ') --i;
    // A last word of more than 8 characters is not taken as a version: the output stays empty and
    // the string is left whole.
    if (n - i - 1 > 8) return;
    sortie.assign(chaine + i + 1, chaine + n);
    chaine[i >= 0 ? i : 0] = 0;
}

std::int32_t TexteurWord::ExtraisVersionWord()
{
    // Works on the request buffer itself and must run after ExtraisVersionModele, since the host
    // version is the last word only once the model version is gone. More than 4 characters give 0
    // and remove nothing.
    char* chaine = gRequete;
    const std::int32_t n = static_cast<std::int32_t>(std::strlen(chaine));
    std::int32_t i = n - 1;
    while (i >= 0 && chaine[i] != ' ') --i;
    if (n - i - 1 > 4) return 0;
    const std::int32_t v = Entier(chaine + i + 1);
    chaine[i >= 0 ? i : 0] = 0;
    return v;
}

std::int32_t TexteurWord::EnleveMarquesCellule(char* chaine)
{
    // Compacts the string in place: "ab\acd\a" becomes "abcd" and 4 is returned.
    char* fin = std::remove(chaine, chaine + std::strlen(chaine), '\a');
    *fin = 0;
    return static_cast<std::int32_t>(fin - chaine);
}

// ---- The request

int TexteurWord::LisRequete()
{
    gRequete[0] = 0;
    // A missing request also returns 1, like a compatible one; 0 is kept for a version mismatch.
    // The buffer is then empty, so the callers' parsing yields zeros.
    if (LisVariable("VarElvorin", gRequete, kTailleRequete) != 0 || gRequete[0] == 0) {
        gRequete[0] = 0;
        return 1;
    }
    // Emptying the variable keeps the same request from being taken a second time.
    MetsVariable("VarElvorin", "");
    std::string modele;
    ExtraisVersionModele(gRequete, modele);
    maVersionWord = ExtraisVersionWord();
    // Hosts below 2002 need model "600", the others "1000". A host version of 0, when none could
    // be read, falls in the first group.
    if (EstVersionCompatible(modele.c_str(), maVersionWord < 2002 ? "600" : "1000")) return 1;
    const char outil = gRequete[0];
    MessageAlerte(TypesDialogue::kNiveauCritique, 23, -1);
    if (outil != 'K') RetourneAuTexteur();
    return 0;
}

bool TexteurWord::InitPourCorrecteur()
{
    LisRequete();
    // Once LisRequete has removed both versions, this flag is the last field and must come off
    // before the positions.
    monIndicateurCorrecteur = ExtraisNombreFinal(gRequete) != 0;
    ExtraisPositionsEtDrapeaux(gRequete);
    if (maVersionWord > 7 && monZoneTexte) VideNomZoneTexte();
    monCorrecteurInitialise = true;
    // Kept so that ReprendsPourCorrecteur can put this setting back.
    monReglage2385 = monObjetW254.LisEnumere(pVue2385);
    return true;
}

void TexteurWord::InitPourOutils()
{
    LisRequete();
    // The letter is read before any number is removed, because removing the last field of a string
    // without spaces empties it.
    const char outil = gRequete[0];
    monTexteNonEditable = ExtraisNombreFinal(gRequete) != 0;
    // After a resumption the selection already held is kept, and tool 'G' does not have its
    // selection read.
    if (outil != 'G' && !monRepris) ExtraisSelection(gRequete);
}

void TexteurWord::VideNomZoneTexte()
{
    MetsVariable("VarNomZoneTexte", "");
}

void TexteurWord::EnregistreCorrection()
{
    if (!DocEstMort()) RetablisCodes();
}

void TexteurWord::ReprendsPourCorrecteur()
{
    monRepris = true;
    try {
        // Only a setting that now reads 7 is put back; another value is left alone. LisEnumere
        // decodes through the table, so the saved value is encoded again before writing.
        if (monObjetW254.LisEnumere(pVue2385) == 7) monObjetW254.MetsEnumere(pVue2385, EncodeVue2385(monReglage2385));
    } catch (...) {
    }
}

void TexteurWord::SynchronisePositions()
{
    // A macro that fails, or an empty variable, leaves the former positions and flags in force.
    // Otherwise the string has the same layout as the request's positions.
    if (LanceMacro("ElvorinSynchro", true) != 0) return;
    gSynchro[0] = 0;
    if (LisVariable("VarElvorinSynchro", gSynchro, kTailleSynchro) != 0 || gSynchro[0] == 0) return;
    MetsVariable("VarElvorinSynchro", "");
    ExtraisPositionsEtDrapeaux(gSynchro);
}

// ---- Reading

void TexteurWord::RelisBlocTropLong(std::int16_t code, std::int32_t taille, std::int32_t debut, std::int32_t fin)
{
    if (code != kCommandeTropLongue && code != kCommandeTropLongue2) return;
    // Asks again with twice the length reported by the first try, at least 1 and at most the
    // buffer: 300 becomes 600. The new text replaces the first in the same buffer.
    const std::int32_t n = std::min(std::max(2 * taille, 1), kTailleBloc);
    ArgumentsWord bloc;
    AppelleCommandeWord(true, bloc, kTextePlage, kResultatChaine, gBloc, static_cast<uint16_t>(n), "ll", debut, fin);
}

void TexteurWord::DonneBlocParMacro(std::string& tampon, std::int32_t debut, std::int32_t fin)
{
    // One variable serves both ways: it takes the bounds to the macro, such as "100 250", and
    // brings the text back. Finding the bounds still there means that no text was written, and the
    // result stays empty.
    const std::string bornes = std::to_string(debut) + " " + std::to_string(fin);
    tampon.clear();
    MetsVariable("VarBlocTexte", bornes.c_str());
    LanceMacro("ElvorinDonneTexte", true);
    LisVariable("VarBlocTexte", gBloc, kTailleBloc);
    if (bornes == gBloc) return;
    const std::int32_t n = EnleveMarquesCellule(gBloc);
    tampon.assign(gBloc, static_cast<size_t>(n));
}

void TexteurWord::MarqueRenvois(std::string& tampon, std::int32_t debut, std::int32_t fin)
{
    try {
        ObjetWord doc;
        monApplication.DonneElementNomme(cDocument, monNomDocument.c_str(), doc);
        const long n = doc.CompteElements(cMarque);
        // From the last so that the earlier insertions do not move them.
        std::vector<std::int32_t> positions;
        for (long i = 1; i <= n; ++i) {
            ObjetWord marque;
            doc.DonneElement(cMarque, i, marque);
            AEDesc r;
            UtilAE::DonneProprieteDeProp(monAdresseWord, marque.monSpec, r, pPlageReference, pDebutPlage,
                                         plat::typeSInt32);
            positions.push_back(UtilAE::LisEntierDesc(r));
        }
        std::sort(positions.rbegin(), positions.rend());
        for (std::int32_t p : positions) {
            // With debut 100 and fin 150, a mark at 120 goes in at offset 20; those outside the
            // block are dropped, and so are those past the end of the text received.
            if (p >= debut && p < fin && static_cast<size_t>(p - debut) <= tampon.size())
                tampon.insert(tampon.begin() + (p - debut), '\x1d');
        }
    } catch (...) {
    }
}

void TexteurWord::DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    texte = UniChaine();
    if (fin <= debut) return;
    std::string tampon;
    tampon.reserve(static_cast<size_t>(fin - debut + 1));
    // Any one of these flags sends the reading through the macro; the direct command serves the
    // plain case, and the marks are added there alone.
    if (monIndicateurA || monIndicateurB || monIndicateurDelta || monZoneTexte || monIndicateurCorrecteur) {
        DonneBlocParMacro(tampon, debut, fin);
    } else {
        ArgumentsWord bloc;
        gBloc[0] = 0;
        std::int16_t code =
            AppelleCommandeWord(true, bloc, kTextePlage, kResultatChaine, gBloc, kTailleBloc, "ll", debut, fin);
        RelisBlocTropLong(code, bloc.retour.longueur, debut, fin);
        const std::int32_t n = EnleveMarquesCellule(gBloc);
        tampon.assign(gBloc, static_cast<size_t>(n));
        if (maVersionWord > 2003) MarqueRenvois(tampon, debut, fin);
    }
    texte = UniChaine(tampon, UniChaine::kCodageMacRoman);
    std::u16string t(texte.Vue());
    // This must follow the removal of cell marks: done earlier, the \x01 characters turned into
    // \x07 would be removed with them.
    std::replace(t.begin(), t.end(), u'\x01', u'\x07');
    texte = UniChaine(reinterpret_cast<const UniChar*>(t.data()), static_cast<int>(t.size()));
}

bool TexteurWord::PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& /*attendu*/)
{
    ArgumentsWord bloc;
    // The range is really selected in the host, which then reports the selected text. The
    // correction is allowed when that text equals the agent's own copy at the same positions.
    AppelleCommandeWord(false, bloc, kCmdSelectionne, kResultatAucun, nullptr, 0, "ll", debut, fin);
    gSelection[0] = 0;
    AppelleCommandeWord(true, bloc, kTexteSelection, kResultatChaine, gSelection, kTailleSelection, "");
    // Bounds outside the copy are refused, since substr throws when the start lies beyond the end.
    if (debut < 0 || fin < debut || static_cast<size_t>(fin) > maCopieTexte.size()) return false;
    const std::u16string partie = maCopieTexte.substr(static_cast<size_t>(debut), static_cast<size_t>(fin - debut));
    // The copy is converted to Mac Roman because the comparison is made on the bytes the host
    // returned.
    const std::string copie =
        Roman(UniChaine(reinterpret_cast<const UniChar*>(partie.data()), static_cast<int>(partie.size())));
    return copie == gSelection;
}

// ---- Writing

std::int32_t TexteurWord::DonneDelta(std::int32_t nouvelleLongueur, std::int32_t debut, std::int32_t fin)
{
    // With the flag set, the whole new length counts: replacing 5 characters by 7 gives 7.
    // Otherwise the base class decides.
    return monIndicateurDelta ? nouvelleLongueur : AgentTexteur::DonneDelta(nouvelleLongueur, debut, fin);
}

bool TexteurWord::CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t finPhrase,
                                     std::int32_t /*delta*/, const UniChaine& texte, bool sansSelection)
{
    // Both ways of writing below act on the current selection, so the range must be selected
    // first. The result is true whatever the host answers.
    SelectionneIntervalle(debutHote, finHote, finPhrase);
    const std::string roman = Roman(texte);
    if (maVersionWord <= 2003) {
        ArgumentsWord bloc;
        AppelleCommandeWord(sansSelection, bloc, kEcrisSelection, kResultatAucun, nullptr, 0, "s", roman.c_str());
        return true;
    }
    ObjetWord selection(&monAdresseWord.mDesc);
    UtilAE::CreeSpecPropriete(pSelection, AEDesc(), selection.monSpec);
    selection.MetsTexte(pTexte, roman.c_str());
    return true;
}

void TexteurWord::SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t /*finPhrase*/)
{
    ArgumentsWord bloc;
    AppelleCommandeWord(false, bloc, kCmdSelectionne, kResultatAucun, nullptr, 0, "ll", debut, fin);
    if (!monSansDefilement) {
        // The block still holds the arguments of the selection command and must be started afresh
        // before it is filled by hand.
        InitialiseArguments(bloc, kResultatAucun, nullptr, 0);
        AjouteArgumentChaine(bloc, "\\Sel", 134, 1, 15);
        AppelleWord(kMontreSelection, 2, bloc.nombre, bloc.arguments, nullptr, false);
        FinaliseEdition();
    }
    // Recorded without checking the host's answer; DonneMotSelectionne selects these bounds again.
    monDebutSelection = debut;
    maFinSelection = fin;
}

void TexteurWord::FinaliseEdition()
{
    LanceMacro("ElvorinMajEcran", false);
}

void TexteurWord::RetablisCodes()
{
    LanceMacro("ElvorinRetablirCodes", false);
}

void TexteurWord::RemplaceMot(const UniChaine& texte)
{
    ArgumentsWord bloc;
    const std::string roman = Roman(texte);
    // Writes over whatever is selected at this moment, so the word must have been selected
    // beforehand.
    AppelleCommandeWord(false, bloc, kEcrisSelection, kResultatAucun, nullptr, 0, "s", roman.c_str());
    AppelleCommandeWord(false, bloc, kApresInsertion, kResultatAucun, nullptr, 0, "");
}

// ---- The document and the selection

bool TexteurWord::DocEstMort()
{
    ArgumentsWord bloc;
    if (maVersionWord <= 2001) {
        std::int16_t r = kCommandeSansReponse;
        // Only the lack of a reply is worth another try; any other result ends the loop at once.
        for (int i = 0; i < kEssaisOccupe && r == kCommandeSansReponse; ++i)
            r = AppelleCommandeWord(true, bloc, kNomFenetre, kResultatChaine, gRequete, kTailleRequete, "i", 0);
        if (r != 0) return true;
        // The document's window is already the one reported, so there is nothing to activate.
        if (monNomDocument == gRequete) return false;
        r = kCommandeSansReponse;
        for (int i = 0; i < kEssaisOccupe && r == kCommandeSansReponse; ++i)
            r = AppelleCommandeWord(true, bloc, kActiveDocument, kResultatAucun, nullptr, 0, "s",
                                    monNomDocument.c_str());
        // Here a host that never replies counts as busy and the document as alive, whereas in the
        // window name step above the same silence counts as dead.
        return r != 0 && r != kCommandeSansReponse;
    }
    // Later hosts get a single event aimed at the window of that name, and its success is the
    // answer. Version 2002 takes other event codes than its successors.
    AEDesc fenetre;
    UtilAE::CreeSpecNom(cFenetre, monNomDocument.c_str(), AEDesc(), fenetre);
    const bool ok = maVersionWord == 2002
                        ? UtilAE::EnvoieEvenementSimple(monAdresseWord, fenetre, kActive2002, kSignature)
                        : UtilAE::EnvoieEvenementSimple(monAdresseWord, fenetre, kActiveFenetre, kSuiteWord);
    return !ok;
}

const char* TexteurWord::DonneMotSelectionne()
{
    SelectionneIntervalle(monDebutSelection, maFinSelection, -1);
    ArgumentsWord bloc;
    gSelection[0] = 0;
    AppelleCommandeWord(true, bloc, kTexteSelection, kResultatChaine, gSelection, kTailleSelection, "");
    const auto c = static_cast<unsigned char>(gSelection[0]);
    // A lone control character, space, delete or 202, the non-breaking space in Mac Roman, counts
    // as no word. The unsigned cast is what lets 202 compare properly where char is signed.
    if (c != 0 && gSelection[1] == 0 && (c < 32 || c == ' ' || c == 127 || c == 202)) gSelection[0] = 0;
    monMotSelectionne = UniChaine(gSelection, UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8);
    // This points into the shared buffer and holds only until the next use of it, for example by
    // PeutCorriger.
    return gSelection;
}

bool TexteurWord::LisIndicateurDocument() const
{
    if (maVersionWord <= 2003) return false;
    ObjetWord doc;
    monApplication.DonneElementNomme(cDocument, monNomDocument.c_str(), doc);
    return doc.LisBooleen(p1410);
}

void TexteurWord::DonneMessageCorrectionImpossible(bool cas, int& groupe, int& message) const
{
    if (LisIndicateurDocument()) {
        groupe = cas ? 134 : 130;
        message = cas ? 135 : 131;
        return;
    }
    AgentTexteur::DonneMessageCorrectionImpossible(cas, groupe, message);
}

void TexteurWord::Suspends()
{
    // Lets the next InitPourOutils take the selection from its request again.
    monRepris = false;
    AgentTexteur::Suspends();
}

void TexteurWord::RetourneAuTexteur()
{
    StAEDescriptor adresse;
    try {
        // The address is made anew from the serial number; if that fails, nothing is activated and
        // no error reaches the caller.
        UtilAE::CreeAdresseClient(monPSN, adresse);
    } catch (...) {
        return;
    }
    UtilAE::EnvoieEvenementSimple(adresse, AEDesc(), C("actv"), C("misc"));
}

std::int32_t TexteurWord::DonneVersionWord() const
{
    try {
        AEDesc r;
        // Asks the application itself, on its own scale: "11.5" gives 11 here, while maVersionWord
        // comes from the request and is compared with values such as 2002.
        UtilAE::DonnePropriete(monAdresseWord, AEDesc(), r, pVersion, plat::typeChar);
        std::string v;
        UtilAE::LisChaineDesc(r, v, "msng");
        return Entier(v.c_str());
    } catch (...) {
        return 0;
    }
}

bool TexteurWord::DoitPasserAuControleur() const
{
    // The version is checked first, so other hosts are not asked for the second property.
    if (DonneVersionWord() != 11) return false;
    ObjetWord o1003;
    monApplication.DonneObjetPropriete(p1003, o1003);
    return o1003.LisEnumere(p1328) == 2;
}

// ---- The family's preparer

void MetsFabriqueTexteurWordCtrl(std::function<AgentTexteur*(const ProcessSerialNumber&, const std::string&)> f)
{
    // A factory set before the registration is kept, because the default fills only an empty
    // place. One set later takes effect at once, since it is looked up at each use.
    FabriqueCtrl() = std::move(f);
}

void EnregistreFamilleWord()
{
    static std::once_flag fait;
    // However often this function is called, the family is registered a single time.
    std::call_once(fait, [] {
        if (!FabriqueCtrl()) {
            // The later generation's agent, on the active document of the
            // process.
            FabriqueCtrl() = [](const ProcessSerialNumber& psn, const std::string&) {
                ContexteRequete ctx;
                ctx.psn = psn;
                return TexteurWordCtrl::Fabrique(ctx);
            };
        }
        EntreePreparateur e;
        e.signature = kSignature;
        e.code = TexteurWord::kCodeTexteur;
        // The later generations (host versions [300, 400)) have the agent
        // of kind 36, found again by the active document's name.
        e.codeSelon = [](const ContexteRequete& ctx) {
            return TexteurWordCtrl::EstVersionCtrl(ctx.version) ? TexteurWordCtrl::kCodeTexteur
                                                                : TexteurWord::kCodeTexteur;
        };
        e.regleVersion = [](const ContexteRequete& ctx) {
            return ctx.accepteeParAgent || VersionDans(ctx.version, 1400, 1500) ||
                   TexteurWordCtrl::EstVersionCtrl(ctx.version);
        };
        e.cle = [](const ContexteRequete& ctx, std::string& cle) {
            // For the earlier generation the key is left as it came, and the factory below passes
            // it on as the document name.
            if (!TexteurWordCtrl::EstVersionCtrl(ctx.version)) return true;
            return TexteurWordCtrl::CleRequete(ctx, cle);
        };
        e.fabrique = [](const ContexteRequete& ctx, const std::string& cle) -> AgentTexteur* {
            if (TexteurWordCtrl::EstVersionCtrl(ctx.version)) return TexteurWordCtrl::Fabrique(ctx);
            auto* agent = new TexteurWord();
            // MetsProcessus can throw while building the address. The agent is still owned here,
            // so it is deleted and null is returned.
            try {
                agent->MetsProcessus(ctx.psn, cle);
            } catch (...) {
                delete agent;
                return nullptr;
            }
            return agent;
        };
        // The agent comes by reference because it may be replaced: afterwards the caller must use
        // the pointer as it stands now, not an earlier copy.
        e.avantCommande = [](AgentTexteur*& agent, const ContexteRequete& ctx) {
            if (dynamic_cast<TexteurWordCtrl*>(agent) != nullptr) return TexteurWordCtrl::AvantCommande(agent, ctx);
            auto* word = dynamic_cast<TexteurWord*>(agent);
            if (word == nullptr || !FabriqueCtrl() || !word->DoitPasserAuControleur()) return true;
            AgentTexteur* ctrl = FabriqueCtrl()(ctx.psn, word->monNomDocument);
            if (ctrl != nullptr) {
                // The later generation's agent serves; this one goes.
                delete word;
                agent = ctrl;
                // The replacement goes through the same preparation as an agent that was of this
                // kind from the start.
                if (dynamic_cast<TexteurWordCtrl*>(agent) != nullptr) return TexteurWordCtrl::AvantCommande(agent, ctx);
            }
            return true;
        };
        e.nomAffiche = "du traitement de texte";
        EnregistrePreparateur(std::move(e));
    });
}
