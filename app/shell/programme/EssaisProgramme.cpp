/*
 * Turns three environment values into test hooks inside the running program: a journal, a host
 * family held in memory, and a stop just before a file is renamed. Installe comes first, because
 * Suis does nothing unless a journal was opened; Suis then wraps the request handlers and starts a
 * timer that compares the application's state with the last one written. Everything observed ends
 * in Note, which writes through a static pointer, so the windows and lambdas need no
 * EssaisProgramme object to reach the journal. Arrete must run while the loop and the application
 * still exist.
 */
#include "app/shell/programme/EssaisProgramme.h"

#include <signal.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/Souligne.h"
#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/FabriquesAppli.h"
#include "app/shell/FenModule.h"
#include "base/containers/ListeD.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/TablePreparateurs.h"
#include "connectors/core/TexteurMemoire.h"
#include "connectors/core/TexteurPlugin.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "platform/sys/EcritureAtomique.h"

namespace {

// The parameters of the agent's requests ('Modu', 'FeMC'), in their order:
// " key=value", a code as its four characters, a text (Mac Roman) as
// UTF-8, a 32-bit integer in decimal, a serial number as "psn:<pid>".
std::string ParametresRequete(const plat::DescripteurAE& e)
{
    std::string ligne;
    for (const auto& [cle, d] : e.Elements()) {
        // Each parameter brings its own leading space, so the caller can append the result
        // straight after the request's name, and a request without parameters adds nothing.
        ligne += " " + plat::TexteQuatreCar(cle) + "=";
        const std::vector<std::uint8_t>& o = d.Donnees();
        const plat::OSType type = d.Type();
        // The size is tested with the type: an "enum" of three bytes falls through to the last
        // branch instead of being read past its end.
        if ((type == plat::CodeQuatreCar("enum") || type == plat::CodeQuatreCar("type")) && o.size() == 4) {
            ligne += std::string(o.begin(), o.end());
        } else if (type == plat::CodeQuatreCar("TEXT")) {
            const std::string texte(o.begin(), o.end());
            ligne += UniChaine(texte.c_str(), UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8);
        } else if (type == plat::CodeQuatreCar("long") && o.size() == 4) {
            // The bytes are put together most significant first, then read as signed: 00 00 01 02
            // gives 258 and FF FF FF FF gives -1.
            ligne += std::to_string(static_cast<std::int32_t>(std::uint32_t(o[0]) << 24 | std::uint32_t(o[1]) << 16 |
                                                              std::uint32_t(o[2]) << 8 | o[3]));
        } else if (type == plat::CodeQuatreCar("psn ") && o.size() == 8) {
            // Only the last four of the eight bytes are written, kept unsigned.
            ligne += "psn:" + std::to_string(std::uint32_t(o[4]) << 24 | std::uint32_t(o[5]) << 16 |
                                             std::uint32_t(o[6]) << 8 | o[7]);
        } else {
            // A type or size not handled above still leaves a trace, "?" and the type's code, so
            // the key is not lost from the line.
            ligne += "?" + plat::TexteQuatreCar(type);
        }
    }
    return ligne;
}

// The dictionaries window of the journal: each word it is asked to show.
class FenDictionnairesJournal;

// The journal's dictionaries windows still open: the program closes them as
// it ends, as the application keeps its module windows until then.
std::set<FenDictionnairesJournal*>& FenetresJournal()
{
    static std::set<FenDictionnairesJournal*> fenetres;
    return fenetres;
}

// A window lives from its construction to Ferme, which deletes it: it must be made with new, and
// no caller may touch it after closing it. The set holds plain pointers that the constructor and
// destructor keep in step.
class FenDictionnairesJournal : public FenModuleDictionnaires {
public:
    FenDictionnairesJournal() { FenetresJournal().insert(this); }
    ~FenDictionnairesJournal() override { FenetresJournal().erase(this); }
    plat::ui::Fenetre* DonneFenetre() const override { return nullptr; }
    void Montre() override {}
    void Ferme() override { delete this; }
    bool EstPrincipale() override { return false; }
    void MontreMot(const UniChaine& mot, EtatAbstrait*, int onglet, bool, int) override
    {
        EssaisProgramme::Note("dictionnaires " + std::string(mot.PreteCString(UniChaine::kCodageUTF8)) + " " +
                              std::to_string(onglet));
    }
    void RetablisEtat(EtatAbstrait*) override { EssaisProgramme::Note("dictionnaires etat"); }
};

// Nanoseconds in one integer: 2 s and 5 ns give 2000000005. The monotonic clock keeps the gaps
// between lines right even if the system's date is set meanwhile.
std::int64_t Maintenant()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// A file that cannot be opened leaves the text untouched. An empty file is accepted: copying
// nothing marks the string stream as failed, not the file, so the result is true with an empty
// text.
bool LisFichier(const std::string& chemin, std::string& texte)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    std::ostringstream o;
    o << f.rdbuf();
    texte = o.str();
    return !f.bad();
}

// The detections of a corrector: its sentences' underline records of a
// kind, as "start-end/kind", in the order of the text.
std::string Detections(const CtrlCorrecteur& ctrl)
{
    std::string s;
    if (ctrl.mesAffichages == nullptr) return s;
    for (const Cellule* c = ctrl.mesAffichages->Debut; c != nullptr; c = c->suivant) {
        const auto* a = static_cast<const Affichage*>(c->donnee);
        if (a == nullptr) continue;
        std::vector<Souligne*> soulignes;
        a->CollecteSoulignes(soulignes);
        for (const Souligne* r : soulignes) {
            // Records of kind 0 are left out, so a sentence holding only those adds nothing, not
            // even a space.
            if (r == nullptr || r->DonneSorte() == 0) continue;
            std::int32_t debut = 0;
            std::int32_t fin = 0;
            a->DonneDebutFinMot(r->DonneIndex(), debut, fin, false);
            if (!s.empty()) s += ' ';
            s += std::to_string(debut) + "-" + std::to_string(fin) + "/" + std::to_string(r->DonneSorte());
        }
    }
    return s;
}

}  // namespace

EssaisProgramme::EssaisProgramme() = default;

EssaisProgramme::~EssaisProgramme()
{
    // A host exists only if the family passed every check, so a signature refused because another
    // family holds it is not removed here. The entry's lambdas use this object and its host, so it
    // has to go before the members are destroyed.
    if (monHote != nullptr) EnlevePreparateur(maSignature);
    // The static pointer is cleared only if it points at this object's own file; later calls to
    // Note then do nothing.
    if (monJournal == monFichier.get()) monJournal = nullptr;
}

void EssaisProgramme::Note(const std::string& ligne)
{
    if (monJournal == nullptr) return;
    *monJournal << Maintenant() << ' ' << ligne << '\n';
    // Flushed line by line, so another process can read the journal as it grows and a killed
    // process loses no line already noted.
    monJournal->flush();
}

bool EssaisProgramme::Installe(std::ostream& erreurs)
{
    bool bon = true;
    // An empty variable counts as an unset one, here and for the two others. The journal is opened
    // before the family is installed so that the family's own line can be written.
    if (const char* journal = std::getenv(kVariableJournal); journal != nullptr && *journal != 0) {
        // Opened for appending: lines from an earlier run stay in place.
        auto f = std::make_unique<std::ofstream>(journal, std::ios::app);
        if (!*f) {
            erreurs << "elvorin : journal d’essai « " << journal << " » impossible à ouvrir\n";
            bon = false;
        } else {
            monFichier = std::move(f);
            monJournal = monFichier.get();
            FabriquesInstallees().fenDictionnaires = []() -> FenModuleDictionnaires* {
                return new FenDictionnairesJournal;
            };
            Note("lance");
        }
    }
    // The call stands before "&& bon", so a journal that failed to open does not keep the family
    // from being installed, yet the result stays false.
    if (const char* famille = std::getenv(kVariableFamille); famille != nullptr && *famille != 0)
        bon = InstalleFamille(famille, erreurs) && bon;
    if (const char* arret = std::getenv(kVariableArretAvantRenommage); arret != nullptr && *arret != 0) {
        monArret = true;
        // The path is copied, as the hook runs long after this function and must not depend on the
        // environment's memory.
        const std::string note = arret;
        plat::MetsCrochetAvantRenommage([note](const std::string& temporaire) {
            // The unnamed stream is closed at the end of this statement, so the path is in the
            // file before the process stops on the next line. If the process is continued, raise
            // returns and the hook ends normally.
            std::ofstream(note, std::ios::binary | std::ios::trunc) << temporaire << "\n";
            raise(SIGSTOP);
        });
    }
    return bon;
}

// Every check comes before the first member is set, so a refusal leaves monHote null, which the
// destructor and EstActif rely on.
bool EssaisProgramme::InstalleFamille(const std::string& valeur, std::ostream& erreurs)
{
    const auto refuse = [&](const std::string& cause) {
        erreurs << "elvorin : famille d’essai refusée : " << cause << "\n";
        return false;
    };
    // Four characters, the sign and at least one character of path: "ABCD=t" passes, "ABCD=" is
    // refused for its length of 5. Testing the length first keeps index 4 in range.
    if (valeur.size() < 6 || valeur[4] != '=') return refuse("attendu SIGN=TEXTE");
    const std::string signature = valeur.substr(0, 4);
    for (char c : signature)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
            return refuse("signature illisible");
    const plat::OSType code = plat::CodeQuatreCar(signature.c_str());
    EntreePreparateur existante;
    if (TrouvePreparateur(code, existante)) return refuse("« " + signature + " » a déjà sa famille");
    std::string texte;
    if (!LisFichier(valeur.substr(5), texte)) return refuse("texte « " + valeur.substr(5) + " » illisible");
    monHote = std::make_unique<TexteurMemoire>(texte);
    maSignature = code;
    EntreePreparateur e;
    e.signature = code;
    e.code = TexteurPlugin::kSorte;
    e.regleVersion = [](const ContexteRequete&) { return true; };
    e.cle = [](const ContexteRequete&, std::string& cle) {
        cle = kDocumentFamille;
        return true;
    };
    // A plain pointer for the lambda below; it stays valid because the host is held until after
    // the destructor has removed the entry.
    TexteurMemoire* hote = monHote.get();
    // The agents are numbered as they are built, the commands say which one
    // they run on.
    e.fabrique = [this, hote](const ContexteRequete&, const std::string& cle) -> AgentTexteur* {
        auto* agent = new TexteurPlugin(TexteurPlugin::kNomPlugin);
        agent->Initialise(cle.c_str());
        agent->MetsIdentifiant(hote->DonneIdentifiant());
        // The first agent is number 1. The map keeps the address only to compare it, and assigning
        // replaces the number left by an earlier agent at the same address.
        mesAgents[agent] = ++monNbAgents;
        Note("famille agent " + std::to_string(monNbAgents) + " " + cle);
        return agent;
    };
    e.avantCommande = [this](AgentTexteur*& agent, const ContexteRequete& contexte) {
        // Looked up with find, since indexing would add an unknown agent under number 0; such an
        // agent is written "?".
        const auto it = mesAgents.find(agent);
        Note("famille commande " + std::to_string(contexte.sorte) + " agent " +
             (it != mesAgents.end() ? std::to_string(it->second) : std::string("?")));
        return true;
    };
    e.nomAffiche = "d’essai";
    EnregistrePreparateur(std::move(e));
    Note("famille " + signature);
    return true;
}

void EssaisProgramme::Suis(plat::Boucle& boucle, CtrlApp& application)
{
    AppliElvorin* appli = application.DonneAppli();
    // A timer already running makes a second call do nothing, so the handlers are not wrapped
    // again and no timer is lost.
    if (monJournal == nullptr || appli == nullptr || monSuivi != 0) return;
    // The application's own handler of the connectors' requests, its return
    // noted: the reply goes back as it returns, the command runs later.
    CtrlApp* ctrl = &application;
    // The agent's requests are noted with their parameters.
    for (const char* id : {"Corr", "Dico", "Syno", "Conj", "Gram", "Modu", "FeMC"}) {
        const std::string nom = id;
        const bool agent = nom == "Modu" || nom == "FeMC";
        plat::TableGestionnairesAE::Installe(ServeurRequetesExternes::kClasse, plat::CodeQuatreCar(id),
                                             [ctrl, nom, agent](const AppleEvent& e, AppleEvent& r) {
                                                 // The handler runs first and its result is returned
                                                 // unchanged; the line is written whether it
                                                 // succeeded or not.
                                                 const plat::OSErr err = ctrl->RepondsRequeteExterne(e, r);
                                                 Note("reponse " + nom + (agent ? ParametresRequete(e) : ""));
                                                 return err;
                                             });
    }
    monSuivi = boucle.AjouteMinuterie(std::chrono::milliseconds(100), std::chrono::milliseconds(100),
                                      [this, appli] { NoteEtat(*appli); });
}

void EssaisProgramme::Arrete(plat::Boucle& boucle)
{
    if (monSuivi != 0) boucle.AnnuleMinuterie(monSuivi);
    // Back to 0, so a second call cancels nothing. Each Ferme below erases its window from the
    // set, which is why the loop takes begin() afresh instead of keeping an iterator.
    monSuivi = 0;
    while (!FenetresJournal().empty()) (*FenetresJournal().begin())->Ferme();
}

void EssaisProgramme::NoteEtat(AppliElvorin& appli)
{
    CtrlCorrecteur* ctrl = appli.DonneDernierCorrecteur();
    // Addresses are added and not removed, so "ouverts" does not fall when a corrector closes:
    // after one of two has gone, the line can read correcteurs=1 ouverts=2.
    if (ctrl != nullptr) mesCorrecteursVus.insert(ctrl);
    std::string etat = "etat correcteurs=" + std::to_string(appli.DonneNbCorrecteurs()) +
                       " ouverts=" + std::to_string(mesCorrecteursVus.size()) +
                       " texteurs=" + std::to_string(appli.DonneNbTexteurs());
    if (ctrl != nullptr) {
        // The detections once the analysis is over and nothing is at work.
        const bool fini = ctrl->DonneNbFinsAnalyse() > 0 && !ctrl->ATravailEnCours();
        etat += " fins=" + std::to_string(ctrl->DonneNbFinsAnalyse());
        if (fini) etat += " detections=" + Detections(*ctrl);
    }
    // The whole line is the key for spotting a change. It is never empty while monDernierEtat
    // starts empty, so the first tick always writes.
    if (etat == monDernierEtat) return;
    monDernierEtat = etat;
    Note(etat);
}
