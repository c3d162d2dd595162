/*
 * Drives a text host through the relay plug-in's function table, naming the host by its connection
 * identifier on each call. ChargePlugin finds the table, SynchronisePositions reads the length and
 * selection, and reads pass through one reused UTF-8 buffer. Failures gather in maConnexionPerdue,
 * which the code here sets but never clears; some operations then answer a default, others throw.
 * For a host of this process, a watcher in the local table also reports its departure.
 */
#include "connectors/core/TexteurPlugin.h"

#include <errno.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "base/text/ConversionsUniChaine.h"
#include "connectors/core/StAEDescriptor.h"
#include "connectors/core/TableRelaisCocoa.h"
#include "connectors/core/TableTexteursLocaux.h"
#include "connectors/core/TexoProtoTexteur.h"
#include "connectors/core/UtilAE.h"
#include "platform/plugins/DossierPlugIns.h"
#include "platform/plugins/ServicesPlugins.h"
#include "settings/Prefs.h"

namespace {

TexoProtoTexteur* ChercheHoteLocal(const char* id)
{
    // The null test comes first because Cherche takes a std::string, which cannot be built from a
    // null pointer.
    return id != nullptr ? TableTexteursLocaux::Donne().Cherche(id) : nullptr;
}

const ServiceTexteursLocaux kServiceLocal = {&ChercheHoteLocal};

// The process's hosts, offered to the plug-ins it loads.
void OffreHotesLocaux()
{
    // ChargePlugin comes through here for each agent, but the service is offered once per process.
    static std::once_flag fait;
    std::call_once(fait, [] {
        plat::ServicesPlugins::Offre(relais::kServiceTexteursLocaux,
                                     const_cast<ServiceTexteursLocaux*>(&kServiceLocal));
    });
}

bool CommencePar(const char* texte, const char* prefixe)
{
    // Comparing zero characters always succeeds, so without the first test an empty prefix would
    // match any text.
    return prefixe[0] != '\0' && std::strncmp(texte, prefixe, std::strlen(prefixe)) == 0;
}

// The lead byte tells how many continuation bytes must follow. C0, C1 and F5 upwards are refused
// as leads, as is a stray continuation byte.
bool EstUtf8(const char* s, std::size_t n)
{
    std::size_t i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t suite = 0;
        if (c < 0x80)
            suite = 0;
        else if (c >= 0xC2 && c < 0xE0)
            suite = 1;
        else if (c >= 0xE0 && c < 0xF0)
            suite = 2;
        else if (c >= 0xF0 && c < 0xF5)
            suite = 3;
        else
            return false;
        // The last continuation byte must lie inside the n bytes: with n = 5, a C3 at index 4
        // needs index 5 and is refused before the loop below reads it.
        if (i + suite >= n + (suite == 0 ? 1 : 0) && suite != 0) return false;
        for (std::size_t k = 1; k <= suite; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += suite + 1;
    }
    return true;
}

// Whether quoted reply text is left out of what is read.
bool Exclure()
{
    const Prefs* prefs = Prefs::DonneInstance();
    return prefs != nullptr && prefs->mesReglages.balises.exclureTexteReprisCourriel != 0;
}

}  // namespace

TexteurPlugin::TexteurPlugin(std::string nomPlugin) : AgentTexteur(kSorte), monNomPlugin(std::move(nomPlugin))
{
    // A zero process number stands for "no other process"; RetourneAuTexteur tests its low half.
    monPSN = {0, 0};
    // Only the application's own plug-ins folder, by the file name.
    monUrlPlugin = plat::CheminPluginApplication(monNomPlugin);
}

TexteurPlugin::~TexteurPlugin()
{
    // The watcher holds this agent's address, so it goes before anything else is torn down.
    OublieVeille();
    if (PeutAppeler()) {
        try {
            monTable->texteurMeurt(monInterface.Donne(), monNomConnexion);
        } catch (...) {
            // The host forgets its agent as it can.
        }
    }
    // The order matters: monTable points into what monInterface holds, and the interface's code
    // lives in the plug-in, so the plug-in is let go last.
    monTable = nullptr;
    monInterface.Relache();
    monUrlPlugin.clear();
    monPlugin.reset();
}

// Runs one call to the table, turning an exception into the given default and a lost link. A plain
// failure answer passes through untouched, so each caller decides whether it also means a loss.
template <typename Appel>
auto TexteurPlugin::Appelle(Appel appel, decltype(appel()) defaut) -> decltype(appel())
{
    if (!PeutAppeler()) return defaut;
    try {
        return appel();
    } catch (...) {
        maConnexionPerdue = true;
        return defaut;
    }
}

// ---- Its own operations

void TexteurPlugin::MetsProcessus(const plat::ProcessSerialNumber& psn, const char* nom)
{
    monPSN = psn;
    // Takes at most 255 bytes of the name; a null name becomes an empty one.
    MetsNomDocument(nom != nullptr ? std::string(nom, ::strnlen(nom, 255)) : std::string());
}

void TexteurPlugin::Initialise(const char* nomDocument)
{
    MetsProcessus({0, 0}, nomDocument);
}

void TexteurPlugin::MetsIdentConnexion(const char* id)
{
    if (id == nullptr) return;
    // The count stops at 256, so a 300-byte identifier gives 256 and is refused without being read
    // to its end. A refusal leaves the previous identifier in force.
    const std::size_t n = ::strnlen(id, relais::kTailleMaxIdentifiant + 1);
    // 256 bytes or more, or not UTF-8: refused.
    if (n > static_cast<std::size_t>(relais::kTailleMaxIdentifiant) || !EstUtf8(id, n)) return;
    // The watcher is tied to the old identifier. ChargePlugin or DonneHote sets a new one later.
    OublieVeille();
    std::memcpy(monNomConnexion, id, n);
    monNomConnexion[n] = '\0';
    monIdentifiant.assign(id, n);
    monIdentConnexion = UniChaine(monIdentifiant, UniChaine::kCodageUTF8);
    // Also true for an identifier that starts with the running program's own file name, whereas
    // Veille and DonneHote accept only the table's prefix.
    monEstLocal = CommencePar(monNomConnexion, TableTexteursLocaux::kPrefixe) ||
                  CommencePar(monNomConnexion, program_invocation_short_name);
    monEstCourriel =
        CommencePar(monNomConnexion, kPrefixesCourriel[0]) || CommencePar(monNomConnexion, kPrefixesCourriel[1]);
}

// Loads the plug-in, asks its factories in turn for the text interface and keeps the first
// complete table. A plug-in already loaded is reused on a later attempt, and exceptions end in
// false with no table kept.
bool TexteurPlugin::ChargePlugin()
{
    // 1.
    if (monUrlPlugin.empty()) return false;
    // Done before loading, so the service is already there when the plug-in's first code runs.
    OffreHotesLocaux();
    try {
        // 2.
        if (!monPlugin) monPlugin = plat::Plugin::Cree(monUrlPlugin);
        if (!monPlugin) return false;
        // 3.
        const auto type = plat::UUIDPlugin::Lis(relais::kTypePlugin);
        const auto interface = plat::UUIDPlugin::Lis(relais::kInterfaceTexteur);
        const std::vector<plat::UUIDPlugin> fabriques = monPlugin->FabriquesPourType(*type);
        if (fabriques.empty()) return false;
        // 4. The first factory that gives the interface.
        for (const plat::UUIDPlugin& f : fabriques) {
            plat::InterfaceTenue instance = monPlugin->CreeInstance(f, *type);
            if (!instance) continue;
            plat::InterfaceTenue table = instance.DemandeInterface(*interface);
            // Only the text interface is kept; it has its own holder, so the instance it was asked
            // from can go.
            instance.Relache();
            const TableRelaisCocoa* t = table.DonneTable<TableRelaisCocoa>();
            if (t == nullptr) continue;
            // A table with an entry missing is refused whole.
            void (*const* entrees)() = reinterpret_cast<void (*const*)()>(&t->textLength);
            // The entries from textLength on are read as one array of kNbEntrees pointers. An
            // entry added to TableRelaisCocoa must therefore raise that constant, and the entries
            // must stay contiguous.
            bool complete = true;
            for (int i = 0; i < relais::kNbEntrees; ++i) complete = complete && entrees[i] != nullptr;
            if (!complete) continue;
            // The holder is stored along with the bare pointer, as the table is usable only while
            // its interface is held.
            monInterface = std::move(table);
            monTable = t;
            break;
        }
    } catch (...) {
        monTable = nullptr;
        monInterface.Relache();
    }
    if (monTable != nullptr) Veille();
    return monTable != nullptr;
}

// Puts a ready-made table in place of a loaded one, without loading a plug-in or setting a
// watcher. If either argument is null, monTable stays null and the next initialisation tries
// ChargePlugin.
void TexteurPlugin::UtiliseTable(const TableRelaisCocoa* table, void* instance)
{
    monTable = nullptr;
    monInterface = plat::InterfaceTenue(instance, nullptr);
    if (table != nullptr && instance != nullptr) monTable = table;
}

void TexteurPlugin::DonneTexteIntervalle(std::int32_t debut, std::int32_t fin, UniChaine& texte, bool exclure)
{
    // Emptied first, so a failed read leaves no earlier text behind.
    texte = UniChaine();
    std::size_t taille = 0;
    if (!LisOctetsIntervalle(debut, fin, exclure, taille)) return;
    texte = UniChaine(monTampon.data(), UniChaine::kCodageUTF8, static_cast<int>(taille));
}

// Fills monTampon with the range as UTF-8 and gives its byte count without the NUL. The buffer is
// shared by all reads of this agent, so the bytes last only until the next one. False leaves the
// count at 0; a reversed range does so without losing the link.
bool TexteurPlugin::LisOctetsIntervalle(std::int32_t debut, std::int32_t fin, bool exclure, std::size_t& taille)
{
    taille = 0;
    // 1.
    if (!PeutAppeler()) return false;
    // A range that ends before its start holds nothing.
    if (fin < debut) return false;
    // 2.
    const std::int64_t voulu = 2 * (static_cast<std::int64_t>(fin) - debut + 1) + 64;
    // Two bytes per unit is a first guess: 0 to 100 asks for 2 * 101 + 64 = 266 bytes. The 64-bit
    // sum cannot overflow, and the limit keeps the size within the table's 32-bit argument.
    if (voulu > relais::kTailleMaxTexte) {
        maConnexionPerdue = true;
        return false;
    }
    std::vector<char>& tampon = monTampon;
    tampon.assign(static_cast<std::size_t>(voulu), '\0');
    std::int32_t besoin = 0;
    void* moi = monInterface.Donne();
    // 3.
    if (!Appelle([&] { return monTable->setExclureTexteRepris(moi, monNomConnexion, exclure); }, false))
        maConnexionPerdue = true;
    // Captures by reference, so the second call sees the enlarged buffer and its new size.
    const auto lis = [&] {
        return monTable->textRangeFrom(moi, monNomConnexion, debut, fin, static_cast<std::int32_t>(tampon.size()),
                                       &besoin, tampon.data());
    };
    if (!Appelle(lis, false)) maConnexionPerdue = true;
    // 4. Once more with exactly the size asked for.
    if (PeutAppeler() && besoin > static_cast<std::int32_t>(tampon.size())) {
        // If those 100 units take three bytes each, besoin is 301, more than 266, and the read is
        // repeated with 301 bytes.
        if (besoin > relais::kTailleMaxTexte) {
            maConnexionPerdue = true;
            return false;
        }
        tampon.assign(static_cast<std::size_t>(besoin), '\0');
        if (!Appelle(lis, false)) maConnexionPerdue = true;
    }
    // The needed size counts the NUL, so even an empty text gives 1; zero or less is no valid
    // answer.
    if (PeutAppeler() && besoin <= 0) maConnexionPerdue = true;
    // 5.
    if (!PeutAppeler()) return false;
    tampon.back() = '\0';
    taille = ::strnlen(tampon.data(), tampon.size());
    return true;
}

// ---- The operations

bool TexteurPlugin::InitPourCorrecteur()
{
    // The result can be ignored: if no table was found, SynchronisePositions throws and the method
    // answers false.
    if (monTable == nullptr) ChargePlugin();
    try {
        SynchronisePositions();
    } catch (...) {
        return false;
    }
    return AgentTexteur::InitPourCorrecteur();
}

void TexteurPlugin::EnregistreCorrection(bool enregistre)
{
    AgentTexteur::EnregistreCorrection(enregistre);
    AgentTexteur::EnregistreCorrection();
}

void TexteurPlugin::InitPourOutils()
{
    if (monTable == nullptr) ChargePlugin();
    // Unlike in InitPourCorrecteur, the exception is left to reach the caller.
    SynchronisePositions();
    AgentTexteur::InitPourOutils();
    // The word around the host's selection.
    DonneMotSelectionne();
}

void TexteurPlugin::SynchronisePositions()
{
    if (monTable == nullptr) maConnexionPerdue = true;
    if (!PeutAppeler()) throw std::runtime_error("the host's link is lost");
    void* moi = monInterface.Donne();
    // The default -1 gives a raised failure the same path as the host's own negative answer.
    const std::int32_t n = Appelle([&] { return monTable->textLength(moi, monNomConnexion); }, -1);
    if (n < 0) {
        maConnexionPerdue = true;
        throw std::runtime_error("the host cannot be read");
    }
    maFinDocument = n;
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    if (!Appelle([&] { return monTable->selectionStart(moi, monNomConnexion, &debut, &fin); }, false)) {
        maConnexionPerdue = true;
        throw std::runtime_error("the host cannot be read");
    }
    // A start past the end stays as the host gave it; the end is cut.
    monDebutSelection = debut;
    // In a text of 50 units, a host selection of 40 to 80 is kept as 40 to 50.
    maFinSelection = std::min(fin, maFinDocument);
}

void TexteurPlugin::DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    DonneTexteSelectionnay(debut, fin, texte);
    // The read itself only leaves the text empty; this turns a lost link into an exception, so an
    // empty result means there was nothing to read.
    if (maConnexionPerdue) throw std::runtime_error("the host cannot be read");
}

// Writes at most place units into the copy from index a, which must already have that room, and
// sets n to the units written. Failure is told by an exception, never by the result.
bool TexteurPlugin::LisBlocDansCopie(std::int32_t a, std::int32_t c, std::int32_t place, std::int32_t& n)
{
    // The relay's UTF-8 is decoded straight into the copy, as DonneBloc
    // would give it (this agent filters nothing).
    std::size_t taille = 0;
    n = 0;
    const bool lu = LisOctetsIntervalle(a, c, Exclure(), taille);
    if (maConnexionPerdue) throw std::runtime_error("the host cannot be read");
    if (lu && place > 0) {
        // The analyser's form of the units too, while the cut keeps it.
        if (char* forme = FormeSuivie(a, place); forme != nullptr) {
            bool simple = true;
            n = static_cast<std::int32_t>(conversions::DecodeUTF8PourAnalyseur(
                monTampon.data(), taille, maCopieTexte.data() + a, forme, static_cast<std::size_t>(place), simple));
            // The decoder cleared the flag, so the followed form no longer serves for this text
            // and is given up.
            if (!simple) PerdsFormeSuivie();
        } else {
            // No form to fill here: following stops and only the text is decoded.
            PerdsFormeSuivie();
            n = static_cast<std::int32_t>(conversions::DecodeUTF8(monTampon.data(), taille, maCopieTexte.data() + a,
                                                                  static_cast<std::size_t>(place)));
        }
    }
    return true;
}

void TexteurPlugin::DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    DonneTexteIntervalle(debut, fin, texte, Exclure());
}

std::int32_t TexteurPlugin::DonnePosFinBoite(std::int32_t position)
{
    void* moi = monInterface.Donne();
    const std::int32_t fin = Appelle([&] { return monTable->posFinBoite(moi, monNomConnexion, position); }, -1);
    // An unknown box, or a failed call, falls back to the document's end as last read by
    // SynchronisePositions.
    return fin == -1 ? maFinDocument : fin;
}

bool TexteurPlugin::PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu)
{
    // The host range is read again: a text changed behind the corrector is
    // never overwritten.
    UniChaine lu;
    DonneTexteSelectionnay(debut, fin, lu);
    // A failed read gives an empty text, which would equal an empty expected one; testing the link
    // after the read keeps that from passing as a match.
    return PeutAppeler() && lu.Vue() == attendu.Vue();
}

bool TexteurPlugin::CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t /*finPhrase*/,
                                       std::int32_t /*delta*/, const UniChaine& texte, bool /*sansSelection*/)
{
    if (!PeutAppeler()) return false;
    // Kept in a local so that the pointer passed below stays valid for the whole call.
    const std::string utf8(texte.PreteCString(UniChaine::kCodageUTF8));
    void* moi = monInterface.Donne();
    const bool ok = Appelle(
        [&] { return monTable->replaceTextRangeFrom(moi, monNomConnexion, debutHote, finHote, utf8.c_str()); }, false);
    // A host of this process that refuses a replacement is still there
    // (its going is told by the table): only a host elsewhere is lost by a
    // refusal, which cannot be told from its going.
    if (!ok && maVeille == 0) maConnexionPerdue = true;
    return ok;
}

// Probes the host instead of relying on the flag alone. For a host outside the table this also
// brings its window forward, so the question has a visible effect.
bool TexteurPlugin::DocEstMort()
{
    if (monTable == nullptr) maConnexionPerdue = true;
    if (PeutAppeler()) {
        void* moi = monInterface.Donne();
        // Reading the empty range 0 to 0 is valid even on an empty text; eight bytes are ample for
        // its NUL.
        char tampon[8] = {};
        std::int32_t besoin = 0;
        if (!Appelle([&] { return monTable->textRangeFrom(moi, monNomConnexion, 0, 0, 8, &besoin, tampon); }, false))
            maConnexionPerdue = true;
        // A host of this process tells its going through the table; a
        // host elsewhere tells it by its window.
        if (PeutAppeler() && !TableTexteursLocaux::EstLocal(monIdentifiant) &&
            !Appelle([&] { return monTable->bringWindowToFront(moi, monNomConnexion); }, false))
            maConnexionPerdue = true;
    }
    return maConnexionPerdue;
}

UniChaine TexteurPlugin::DonneTexteDuCourriel()
{
    UniChaine texte;
    if (!PeutAppeler()) return texte;
    void* moi = monInterface.Donne();
    // The length is asked afresh rather than taken from maFinDocument, so the whole current text
    // is read.
    const std::int32_t n = Appelle([&] { return monTable->textLength(moi, monNomConnexion); }, -1);
    if (n < 0) {
        maConnexionPerdue = true;
        return texte;
    }
    DonneTexteIntervalle(0, n, texte, Exclure());
    return texte;
}

void TexteurPlugin::RetourneAuTexteur()
{
    // After Initialise the process number is zero, so control falls through to the relay's own
    // call below.
    if (monPSN.lowLongOfPSN != 0) {
        // Another process: the activation event; the desktop decides.
        try {
            StAEDescriptor adresse;
            UtilAE::CreeAdresseClient(monPSN, adresse);
            UtilAE::EnvoieEvenementSimple(adresse, AEDesc(), plat::CodeQuatreCar("actv"), plat::CodeQuatreCar("misc"));
        } catch (...) {
            // It keeps whatever focus it has.
        }
        return;
    }
    void* moi = monInterface.Donne();
    // Its answer is not looked at; only a raised failure loses the link.
    Appelle([&] { return monTable->bringAppToFront(moi, monNomConnexion); }, false);
}

bool TexteurPlugin::TexteModifieDepuisSynchro()
{
    if (!PeutAppeler()) return false;
    void* moi = monInterface.Donne();
    std::int32_t modifie = 0;
    // A failure answers "not modified" but marks the link lost, so the caller must look at the
    // link to tell the two apart.
    if (!Appelle([&] { return monTable->texteModifieDepuisSynchro(moi, monNomConnexion, &modifie); }, false)) {
        maConnexionPerdue = true;
        return false;
    }
    return modifie != 0;
}

void TexteurPlugin::SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t /*finPhrase*/)
{
    // Recorded before the host is asked, so the agent keeps these positions even if the call
    // fails.
    monDebutSelection = debut;
    maFinSelection = fin;
    if (!PeutAppeler()) return;
    void* moi = monInterface.Donne();
    if (!Appelle([&] { return monTable->selectTextRangeFrom(moi, monNomConnexion, debut, fin); }, false)) {
        maConnexionPerdue = true;
        return;
    }
    // A host flagged as not scrolling is only given the selection; for it the scroll call is never
    // made.
    if (!monHoteSansDefilement && !Appelle([&] { return monTable->makeSelectionVisible(moi, monNomConnexion); }, false))
        maConnexionPerdue = true;
}

void TexteurPlugin::FinaliseEdition()
{
    void* moi = monInterface.Donne();
    if (PeutAppeler() && !Appelle([&] { return monTable->finaliseEdition(moi, monNomConnexion); }, false))
        maConnexionPerdue = true;
}

// Replaces whatever the host has selected now, not the positions kept here. The kept selection
// becomes the range before the replacement, and any refusal counts as a lost link, unlike in
// CorrigeDansTexteur.
void TexteurPlugin::RemplaceMot(const UniChaine& mot)
{
    if (!PeutAppeler()) return;
    void* moi = monInterface.Donne();
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    if (!Appelle([&] { return monTable->selectionStart(moi, monNomConnexion, &debut, &fin); }, false)) {
        maConnexionPerdue = true;
        return;
    }
    monDebutSelection = debut;
    maFinSelection = fin;
    const std::string utf8(mot.PreteCString(UniChaine::kCodageUTF8));
    if (!Appelle([&] { return monTable->replaceTextRangeFrom(moi, monNomConnexion, debut, fin, utf8.c_str()); }, false))
        maConnexionPerdue = true;
}

void TexteurPlugin::SynchroFinie()
{
    // Has the host clear the flag that TexteModifieDepuisSynchro reads.
    void* moi = monInterface.Donne();
    if (PeutAppeler() && !Appelle([&] { return monTable->synchroFinie(moi, monNomConnexion); }, false))
        maConnexionPerdue = true;
}

// Answers null for a host elsewhere or once the link is lost. The pointer is borrowed from the
// table and ends with the host, so it should not be kept.
TexoProtoTexteur* TexteurPlugin::DonneHote()
{
    if (!TableTexteursLocaux::EstLocal(monIdentifiant) || maConnexionPerdue) return nullptr;
    TexoProtoTexteur* hote = TableTexteursLocaux::Donne().Cherche(monIdentifiant);
    if (hote != nullptr && monTable == nullptr) ChargePlugin();
    Veille();
    return hote;
}

// ---- Hosts of this process

void TexteurPlugin::Veille()
{
    // One watcher per agent at most, which makes repeated calls harmless; DonneHote relies on this
    // after ChargePlugin.
    if (maVeille != 0 || !TableTexteursLocaux::EstLocal(monIdentifiant)) return;
    TableTexteursLocaux& table = TableTexteursLocaux::Donne();
    // A host already gone will not announce its departure, so there is nothing to watch.
    if (table.Cherche(monIdentifiant) == nullptr) return;
    maVeille = table.AjouteVeilleur(monIdentifiant, [this] {
        // The host goes: the agent can no longer serve, and its corrector
        // forgets it.
        maVeille = 0;
        maConnexionPerdue = true;
        estHorsService = true;
        // Called last, so that the corrector finds the agent already marked lost and out of
        // service. The number is zeroed first because the table has already dropped this watcher.
        PrevientCorrecteurHoteParti();
    });
}

// Must run while the agent is still alive and before its identifier changes; with no watcher it
// does nothing.
void TexteurPlugin::OublieVeille()
{
    if (maVeille != 0) TableTexteursLocaux::Donne().RetireVeilleur(maVeille);
    maVeille = 0;
}
