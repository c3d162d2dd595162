// The error corpus's injector on a sentence of outside bytes: the input is
// read as UTF-8 (a sentence the engine cannot hold gives no candidate), its
// determiners learnt, then its candidates made; each one must be the
// sentence with one span changed, the span put back giving the sentence.
// The engine is started once on the lexicon the build compiles
// ($ELVORIN_DATA first). Without a lexicon the harness checks nothing.

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/corpus/InjecteurErreurs.h"
#include "app/shell/DemarrageMoteur.h"
#include "tests/fuzz/Harnais.h"
#include "tests/fuzz/LexiqueFuzz.h"

namespace {

// Made once with the engine; null without a lexicon.
InjecteurErreurs* Injecteur()
{
    static std::once_flag une;
    static InjecteurErreurs* injecteur = nullptr;
    std::call_once(une, [] {
        const std::string dossier = fuzz::DossierLexiqueCompile();
        if (!std::filesystem::is_regular_file(dossier + "/Zaduzodu.psi") || !DemarreMoteur(dossier)) return;
        injecteur = new InjecteurErreurs();
    });
    return injecteur;
}

std::vector<std::size_t> Octets(const std::string& texte)
{
    std::vector<std::size_t> v;
    for (std::size_t i = 0; i < texte.size(); ++i)
        if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80) v.push_back(i);
    v.push_back(texte.size());
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    InjecteurErreurs* injecteur = Injecteur();
    if (injecteur == nullptr || taille > 4000) return 0;
    const std::string phrase(reinterpret_cast<const char*>(donnees), taille);
    injecteur->ApprendsDeterminants(phrase);
    for (const ErreurInjectee& e : injecteur->Candidats(phrase, 0)) {
        const std::vector<std::size_t> octets = Octets(e.texte);
        FUZZ_VERIFIE(e.debut >= 0 && e.debut <= e.fin && static_cast<std::size_t>(e.fin) < octets.size());
        const std::size_t a = octets[static_cast<std::size_t>(e.debut)];
        const std::size_t b = octets[static_cast<std::size_t>(e.fin)];
        FUZZ_VERIFIE(e.texte.substr(a, b - a) == e.fautif);
        FUZZ_VERIFIE(e.texte.substr(0, a) + e.correction + e.texte.substr(b) == phrase);
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const std::string texte : {
             "Les paquets sont installés sur le disque.",
             "Il a installé le paquet pour configurer le noyau au démarrage.",
             "Nous pouvons utiliser les options avancées de cette commande.",
             "« Il a dit : “non” (deux fois) — puis il est parti… » L’été, c’est l’été.",
             "Il dort.\tLe chat est noir.\r\n",
         })
        graines.emplace_back(texte.begin(), texte.end());
    return graines;
}
