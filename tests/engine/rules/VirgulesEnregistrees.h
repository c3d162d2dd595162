#pragma once
// A record of the required commas that the rules ask of the rules' services
// of a sentence (number 342 expected), for the tests of the comma rules:
// install Services() as those services, then read the calls.

#include <cstdint>
#include <memory>
#include <vector>

class SArbre;
class ServicesReglesPhrase;

class VirgulesEnregistrees {
public:
    struct Appel {
        SArbre* noeud;
        bool avant, apres;
        int32_t categorie;
        int raison, gravite;
    };
    VirgulesEnregistrees();
    ~VirgulesEnregistrees();
    VirgulesEnregistrees(const VirgulesEnregistrees&) = delete;
    VirgulesEnregistrees& operator=(const VirgulesEnregistrees&) = delete;

    // The services whose required commas go into `appels`.
    ServicesReglesPhrase* Services();

    std::vector<Appel> appels;

private:
    class Enregistreur;
    std::unique_ptr<Enregistreur> monEnregistreur;
};
