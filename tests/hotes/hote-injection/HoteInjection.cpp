// A fake host of the agent's events: `hote-injection JOURNAL [ERRN-GDUT
// [ERRN-CTXT [BARRES]]]`. It records each event it gets as one line of the
// journal file: "ascr gdut", "TePa Load " and the direct object's bytes,
// "TePa OPIM", "TePa Ctxt " and the direct object's value (a 32-bit number,
// in hexadecimal); the same with the identifiers of older systems. It
// answers 'ascr'/'gdut' with the 'errn' ERRN-GDUT and the context command
// with the 'errn' ERRN-CTXT when they are given and not 0 (no 'errn'
// otherwise).
//
// BARRES gives it command bars ('msCB') of controls ('mCBC'), which may hold
// controls: bars separated by ";", each "name@type:controls" (the type a
// decimal number), the controls separated by ",", a control's own controls
// between "[" and "]" separated by "|" (UTF-8 names). It answers 'core'
// 'cnte' of bars (of the application) and of controls (of a bar or a
// control), 'getd' of a bar's 'pnam' and 'bTyp' and of a control's 'pnam',
// each bar or control reached by index or by name; and 'core' 'delo' of a
// control, which it deletes, writing "core delo " and its name to the
// journal. An object it does not have is answered -1728.
//
// It opens its event port, writes "pret" and a line feed on its standard
// output, and serves events until killed.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/appleevents/DescripteurAE.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "platform/runloop/Boucle.h"
#include "tests/hotes/LectureDescripteurs.h"

using namespace plat;

namespace {

std::string gJournal;
int32_t gErrnGdut = 0, gErrnCtxt = 0;

std::string Code(OSType c)
{
    return {static_cast<char>(c >> 24), static_cast<char>(c >> 16), static_cast<char>(c >> 8), static_cast<char>(c)};
}

void Note(const std::string& ligne)
{
    if (FILE* f = std::fopen(gJournal.c_str(), "a")) {
        std::fputs((ligne + "\n").c_str(), f);
        std::fclose(f);
    }
}

constexpr OSErr kPasDObjet = -1728;

// A command bar or one of its controls.
struct Objet {
    std::string nom;
    uint32_t type = 0;
    std::vector<Objet> enfants;
};
Objet gApplication;  // its children: the command bars

std::vector<std::string> Coupe(const std::string& s, char c)
{
    std::vector<std::string> morceaux;
    int profondeur = 0;
    std::string courant;
    for (char x : s) {
        if (x == '[') ++profondeur;
        if (x == ']') --profondeur;
        if (x == c && profondeur == 0) {
            morceaux.push_back(courant);
            courant.clear();
        } else {
            courant += x;
        }
    }
    if (!courant.empty()) morceaux.push_back(courant);
    return morceaux;
}

Objet Controle(const std::string& description)
{
    Objet o;
    const size_t crochet = description.find('[');
    o.nom = description.substr(0, crochet);
    if (crochet != std::string::npos && description.back() == ']')
        for (const std::string& e : Coupe(description.substr(crochet + 1, description.size() - crochet - 2), '|'))
            o.enfants.push_back(Controle(e));
    return o;
}

void LisBarres(const std::string& description)
{
    for (const std::string& b : Coupe(description, ';')) {
        Objet barre;
        const size_t arobase = b.find('@'), deuxPoints = b.find(':');
        barre.nom = b.substr(0, arobase);
        barre.type =
            static_cast<uint32_t>(std::strtoul(b.substr(arobase + 1, deuxPoints - arobase - 1).c_str(), nullptr, 10));
        if (deuxPoints != std::string::npos)
            for (const std::string& c : Coupe(b.substr(deuxPoints + 1), ',')) barre.enfants.push_back(Controle(c));
        gApplication.enfants.push_back(barre);
    }
}

std::string EnUtf8(const std::u16string& t)
{
    DescripteurAE d;
    if (!CoercionsAE::DescDeTexte(t, typeUTF8Text, d)) return {};
    return std::string(d.Donnees().begin(), d.Donnees().end());
}

// The object a specifier names, with the index in its parent; throws
// kPasDObjet.
Objet& Resous(const DescripteurAE& spec, Objet** parent = nullptr, size_t* indice = nullptr)
{
    if (spec.Type() == typeNull) return gApplication;
    Objet& conteneur = Resous(hote_factice::Champ(spec, CodeQuatreCar("from"), kPasDObjet));
    const OSType forme = hote_factice::Code(hote_factice::Champ(spec, CodeQuatreCar("form"), kPasDObjet));
    const DescripteurAE& cle = hote_factice::Champ(spec, CodeQuatreCar("seld"), kPasDObjet);
    for (size_t i = 0; i < conteneur.enfants.size(); ++i) {
        const bool trouve = forme == CodeQuatreCar("indx")
                                ? hote_factice::Entier(cle, kPasDObjet) == static_cast<long>(i + 1)
                                : EnUtf8(hote_factice::Texte(cle)) == conteneur.enfants[i].nom;
        if (!trouve) continue;
        if (parent != nullptr) *parent = &conteneur;
        if (indice != nullptr) *indice = i;
        return conteneur.enfants[i];
    }
    throw kPasDObjet;
}

OSErr TraiteBarres(const DescripteurAE& evenement, DescripteurAE& reponse)
{
    const std::string id = Code(evenement.IdEvenement());
    try {
        const DescripteurAE* direct = evenement.Parametre(keyDirectObject);
        if (direct == nullptr) return kPasDObjet;
        if (id == "cnte") {
            const Objet& o = Resous(*direct);
            const OSType classe = hote_factice::Code(hote_factice::Champ(evenement, CodeQuatreCar("kocl"), kPasDObjet));
            if (classe != CodeQuatreCar(&o == &gApplication ? "msCB" : "mCBC")) return kPasDObjet;
            reponse.MetsParametre(keyDirectObject, DescripteurAE::Entier32(static_cast<int32_t>(o.enfants.size())));
        } else if (id == "getd") {
            const OSType propriete =
                hote_factice::Code(hote_factice::Champ(*direct, CodeQuatreCar("seld"), kPasDObjet));
            const Objet& o = Resous(hote_factice::Champ(*direct, CodeQuatreCar("from"), kPasDObjet));
            if (propriete == CodeQuatreCar("bTyp")) {
                reponse.MetsParametre(keyDirectObject, DescripteurAE::Code(typeEnumerated, o.type));
            } else {
                DescripteurAE nom = DescripteurAE::Texte(typeUTF8Text, o.nom);
                DescripteurAE utxt;
                CoercionsAE::DescDeTexte(hote_factice::Texte(nom), typeUnicodeText, utxt);
                reponse.MetsParametre(keyDirectObject, utxt);
            }
        } else if (id == "delo") {
            Objet* parent = nullptr;
            size_t indice = 0;
            Objet& o = Resous(*direct, &parent, &indice);
            Note("core delo " + o.nom);
            parent->enfants.erase(parent->enfants.begin() + static_cast<long>(indice));
        }
    } catch (OSErr e) {
        return e;
    }
    return noErr;
}

OSErr Traite(const DescripteurAE& evenement, DescripteurAE& reponse)
{
    std::string ligne = Code(evenement.ClasseEvenement()) + " " + Code(evenement.IdEvenement());
    const DescripteurAE* direct = evenement.Parametre(keyDirectObject);
    const std::string id = Code(evenement.IdEvenement());
    int32_t errn = 0;
    if (id == "gdut") errn = gErrnGdut;
    if ((id == "Load" || id == "Loax") && direct != nullptr)
        ligne += " " + std::string(direct->Donnees().begin(), direct->Donnees().end());
    if (id == "Ctxt" || id == "Ctxx") {
        errn = gErrnCtxt;
        if (direct != nullptr && direct->Donnees().size() == 4) {
            const auto& o = direct->Donnees();
            char hex[16];
            std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", o[0], o[1], o[2], o[3]);
            ligne += std::string(" ") + hex;
        }
    }
    Note(ligne);
    if (errn != 0) reponse.MetsParametre(keyErrorNumber, DescripteurAE::Entier32(errn));
    return noErr;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage : hote-injection JOURNAL [ERRN-GDUT [ERRN-CTXT [BARRES]]]\n");
        return 1;
    }
    gJournal = argv[1];
    if (argc > 2) gErrnGdut = static_cast<int32_t>(std::atol(argv[2]));
    if (argc > 3) gErrnCtxt = static_cast<int32_t>(std::atol(argv[3]));
    if (argc > 4) LisBarres(argv[4]);
    for (const char* id : {"cnte", "getd", "delo"})
        TableGestionnairesAE::Installe(CodeQuatreCar("core"), CodeQuatreCar(id), TraiteBarres);
    TableGestionnairesAE::Installe(CodeQuatreCar("ascr"), CodeQuatreCar("gdut"), Traite);
    for (const char* id : {"Load", "Loax", "OPIM", "OPIx", "Ctxt", "Ctxx"})
        TableGestionnairesAE::Installe(CodeQuatreCar("TePa"), CodeQuatreCar(id), Traite);
    if (!PortEvenementsAE::Ouvre(Boucle::Principale())) {
        std::fprintf(stderr, "hote-injection: port d'événements impossible\n");
        return 1;
    }
    std::printf("pret\n");
    std::fflush(stdout);
    Boucle::Courante().Tourne();
    return 0;
}
