// The browser's messages: the input is a byte stream on the program's
// standard input, the first byte choosing the size of the pieces it comes in
// (as a pipe cuts it). Only whole JSON objects are handed on, and the same
// ones, in the same order, whatever the pieces. Each message then runs the
// script function it names, whatever its arguments, on a library of its
// own whose requests, tool requests and pushes go nowhere, and the Firefox
// road's calls and numbered answers on a windows' table of its own.
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "hostplugins/courriel/RoutinesCourrielleurs.h"
#include "hostplugins/navigateur/BibliothequeScript.h"
#include "hostplugins/navigateur/CanalComposant.h"
#include "hostplugins/navigateur/ComposantMozilla.h"
#include "hostplugins/navigateur/MessagesNatifs.h"
#include "platform/foundation/JSON.h"
#include "tests/fuzz/Harnais.h"

namespace {

std::vector<std::string> Decoupe(std::string_view flux, std::size_t pas, std::size_t& rejetes)
{
    std::vector<std::string> recus;
    navigateur::MessagesNatifs::Decoupeur d([&](const plat::ValeurPref& m) {
        FUZZ_VERIFIE(m.EstDictionnaire());
        auto texte = plat::JSON::Ecris(m);
        FUZZ_VERIFIE(texte.has_value());
        recus.push_back(*texte);
    });
    for (std::size_t i = 0; i < flux.size(); i += pas) d.Ajoute(flux.substr(i, pas));
    FUZZ_VERIFIE(d.NbRecus() == recus.size());
    rejetes = d.NbRejetes();
    return recus;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille == 0) return 0;
    const std::size_t pas = 1 + donnees[0] % 17;
    const std::string_view flux(reinterpret_cast<const char*>(donnees + 1), taille - 1);
    std::size_t rejetesEntier = 0;
    std::size_t rejetesMorceaux = 0;
    const auto entier = Decoupe(flux, flux.size() + 1, rejetesEntier);
    const auto morceaux = Decoupe(flux, pas, rejetesMorceaux);
    FUZZ_VERIFIE(entier == morceaux);
    FUZZ_VERIFIE(rejetesEntier == rejetesMorceaux);
    // Every message takes at least its four length bytes.
    FUZZ_VERIFIE((entier.size() + rejetesEntier) * 4 <= flux.size());

    // The send states the mail check records go to a folder of the run.
    static const bool dossier = [] {
        static std::string chemin = (std::filesystem::temp_directory_path() / "elvorin-fuzz-XXXXXX").string();
        if (::mkdtemp(chemin.data()) == nullptr) return false;
        RoutinesCourrielleurs::MetsDossierPreferences(chemin);
        std::atexit([] { std::filesystem::remove_all(chemin); });
        return true;
    }();
    if (!dossier) return 0;
    navigateur::BibliothequeScript bibliotheque;
    auto& services = bibliotheque.DonneServices();
    services.versionElvorin = [] { return std::string("7.6"); };
    services.enleveTexteRepris = [] { return false; };
    services.lanceOutil = [](const char*, std::int32_t, const char*, const char*) {};
    services.pousse = [](const plat::ValeurIPC&, bool) {};
    // The mail check's routines would show alerts: the check decides 0.
    services.ulvaniActif = [] { return true; };
    services.aviseAuDemarrage = [] {};
    services.verifieAvantEnvoi = [] { return true; };
    services.decide = [](InterfaceCourrielleur* c) {
        c->InitialiseInterfaceCourriel();
        return c->DonneTexteDuCourriel().Longueur() > 0 ? 1 : 0;
    };
    services.oublie = [](const InterfaceCourrielleur*) {};
    // The Firefox road's calls and answers; its requests go nowhere, so an
    // opening fails and registers no server.
    navigateur::CanalComposant canal([](const plat::ValeurPref&) { return false; }, std::chrono::milliseconds(0));
    navigateur::ComposantMozilla composant(
        canal, [](const char*, std::int32_t, const char*, const char*) {}, [] { return std::string("7.6"); });
    bibliotheque.Configure("!!local!!-fuzz-relais", donnees[0] & 1 ? "courrielleur" : "navigateur", 'C',
                           [](const plat::ValeurPref& requete) { return plat::JSON::Ecris(requete).has_value(); });
    for (const auto& texte : entier) {
        auto message = plat::JSON::Lis(texte);
        FUZZ_VERIFIE(message.has_value());
        if (canal.Recoit(*message) || composant.Appelle(*message)) continue;
        bibliotheque.Appelle(*message);
    }
    FUZZ_VERIFIE(canal.NbEnAttente() == 0);
    composant.Arrete();
    bibliotheque.Arrete();
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    using navigateur::MessagesNatifs;
    const std::string messages[] = {
        MessagesNatifs::Trame(R"({"message":"_d7l","_d2I":4,"_d2W":9})") +
            MessagesNatifs::Trame(R"({"fonction":"LanceOutil_c","arguments":["C0"]})"),
        MessagesNatifs::Trame(R"({"fonction":"LanceOutilSurFenetre","arguments":["t","F-1-0",null,"Correcteur"]})") +
            MessagesNatifs::Trame(R"({"fonction":"EnregistreReponseEntier_c","arguments":[0],"numero":1})") +
            MessagesNatifs::Trame(R"({"fonction":"Desinitialise","arguments":["",1,0]})"),
        MessagesNatifs::Trame(R"({"fonction":"InitialiseInterfaceProxy_c","arguments":["courrielleur"]})") +
            MessagesNatifs::Trame(R"({"fonction":"DonneSorteIntervention_c","arguments":["ci-joint",0]})"),
        MessagesNatifs::Trame(R"({"fonction":"EnregistreReponseChaine_c","arguments":["a\"b\\c\nd"]})") +
            MessagesNatifs::Trame("[1]") + MessagesNatifs::Trame(""),
        std::string("\xFF\xFF\xFF\x7F", 4) + "{}" + MessagesNatifs::Trame("{}"),
        MessagesNatifs::Trame(R"({"fonction":"ReponseSynchronisePositions_c","arguments":[0,5,5,true]})").substr(0, 20),
    };
    std::vector<Octets> graines;
    for (const auto& m : messages) {
        Octets g{3};
        g.insert(g.end(), m.begin(), m.end());
        graines.push_back(std::move(g));
    }
    return graines;
}
