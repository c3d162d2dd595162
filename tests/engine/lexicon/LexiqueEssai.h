#pragma once
// Small lexicons of our own for the tests, written by EcrivainLexique: the
// test decoders (balanced trees), a process-wide set-up of the shared
// decoders from them, and the installation of a written lexicon as the
// process's lexicon data.

#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "app/shell/Alertes.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/EcrivainLexique.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/lexicon/TablesParadigmes.h"

namespace essai_lexique {

// A balanced code tree over n symbols (n >= 1): root, n - 1, then the two
// children of each internal node, internal nodes numbered from n.
inline std::vector<uint16_t> DescriptionEquilibree(int n)
{
    std::vector<int> niveau;
    for (int i = 0; i < n; ++i) niveau.push_back(i);
    std::vector<uint16_t> noeuds;
    int suivant = n;
    while (niveau.size() > 1) {
        std::vector<int> haut;
        for (std::size_t i = 0; i + 1 < niveau.size(); i += 2) {
            noeuds.push_back(static_cast<uint16_t>(niveau[i]));
            noeuds.push_back(static_cast<uint16_t>(niveau[i + 1]));
            haut.push_back(suivant++);
        }
        if (niveau.size() % 2) haut.push_back(niveau.back());
        niveau = haut;
    }
    std::vector<uint16_t> d{static_cast<uint16_t>(niveau[0]), static_cast<uint16_t>(n - 1)};
    d.insert(d.end(), noeuds.begin(), noeuds.end());
    return d;
}

// Letters (0, 1), categories (2), traits and relations (3), the two
// inflection tables (4, 5), and two unused decoders.
inline std::array<std::vector<uint16_t>, 8> DescriptionsEssai()
{
    return {DescriptionEquilibree(256),  DescriptionEquilibree(256), DescriptionEquilibree(512),
            DescriptionEquilibree(3000), DescriptionEquilibree(192), DescriptionEquilibree(64),
            DescriptionEquilibree(2),    DescriptionEquilibree(2)};
}

// The folders of the written test lexicons: they stay in use as the
// process's lexicon data while the tests run, and are removed at exit.
class DossiersTemporaires {
public:
    ~DossiersTemporaires()
    {
        std::error_code erreur;
        for (const std::string& d : mesDossiers) std::filesystem::remove_all(d, erreur);
    }
    void Ajoute(const std::string& dossier)
    {
        const std::lock_guard<std::mutex> verrou(monVerrou);
        mesDossiers.push_back(dossier);
    }

private:
    std::mutex monVerrou;
    std::vector<std::string> mesDossiers;
};

inline std::string DossierTemporaire()
{
    static DossiersTemporaires dossiers;
    char modele[] = "/tmp/elvorin-lexique-XXXXXX";
    const char* d = ::mkdtemp(modele);
    if (d == nullptr) return std::string("/tmp");
    dossiers.Ajoute(d);
    return std::string(d);
}

// A writer with the test decoders and small companion tables.
inline EcrivainLexique NouvelEcrivain()
{
    EcrivainLexique e(DescriptionsEssai());
    std::vector<uint32_t> t1(192), t2(64);
    for (std::size_t i = 0; i < t1.size(); ++i) t1[i] = static_cast<uint32_t>(1000 + i);
    for (std::size_t i = 0; i < t2.size(); ++i) t2[i] = static_cast<uint32_t>(2000 + i);
    e.MetsTablesFlexion(t1, t2);
    e.MetsCodeLettre(45, '-');
    e.MetsCodeLettre(35, '&');
    return e;
}

// The shared decoders, set up once for the test process from a lexicon of
// one word written with the test decoders.
inline void PrepareLexiqueEssai()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        EcrivainLexique e = NouvelEcrivain();
        e.AjouteLexeme("a", SuiteBits().Categorie(1, 0, false));
        std::string erreur;
        const std::string dossier = DossierTemporaire();
        if (e.Termine(&erreur) && e.EcrisFichiers(dossier, &erreur)) {
            MetsDossierLexique(dossier);
            InitialiseTablesHuff();
        }
    });
}

// Installs a written lexicon as the process's lexicon data (the data already
// loaded is released); returns its folder.
inline std::string InstalleLexique(const EcrivainLexique& e)
{
    PrepareLexiqueEssai();
    const std::string dossier = DossierTemporaire();
    std::string erreur;
    e.EcrisFichiers(dossier, &erreur);
    LibereDonneesLexique();
    MetsDossierLexique(dossier);
    return dossier;
}

// Records the alerts for the life of the object.
class AlertesEnregistrees {
public:
    AlertesEnregistrees()
    {
        DDialogue::InstalleTableAlertes();
        MetsRepondeurAlerte([this](const DemandeAlerte& d) {
            mesMessages.push_back(d.message.PreteCString(UniChaine::kCodageUTF8));
            return DDialogue::kBoutonOK;
        });
    }
    ~AlertesEnregistrees() { MetsRepondeurAlerte(nullptr); }
    std::vector<std::string> mesMessages;
};

}  // namespace essai_lexique
