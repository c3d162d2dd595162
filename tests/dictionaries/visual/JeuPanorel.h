#pragma once
// Test helper: a small set of visual-dictionary records written into a
// folder of its own (base and teaser in the data folder, the module in a
// module folder), removed with the object.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "dictionaries/visual/DonneesPanorelFormatElvorin.h"
#include "tests/dictionaries/visual/EcrivainPanorel.h"

namespace panorel::essai {

inline SousImage Sous(uint32_t n, std::vector<uint32_t> etiquettes)
{
    SousImage s;
    s.monNumero = n;
    s.mesEtiquettes = std::move(etiquettes);
    return s;
}

// A set of two roots, a plate of three sub-images with labels drawn in
// every way, and plates for the sub-image of a term.
inline EcrivainPanorel JeuEssai()
{
    EcrivainPanorel e;
    const IdEcran chats(1, 0);
    e.AjouteTerme(1, "Animaux", 0, chats);
    e.AjouteTerme(2, "Mammifères", 1, chats);
    e.AjouteTerme(3, "chat", 2, chats, 10);
    e.AjouteTerme(7, "moustache", 3, chats);
    e.AjouteTerme(100000, "cent mille", 0, {});
    e.AjouteTerme(50000, "cinquante mille", 0, {});
    panorel::IllusAvecSelection i;
    i.monNoEcran = 1;
    i.monIdTerme = 3;
    i.monX1 = 0.1;
    i.monY1 = 0.2;
    i.monX2 = 0.3;
    i.monY2 = 0.45;
    i.maSelectionEstValide = true;
    e.illustrations[10] = i;
    e.index[555] = {10, 11};
    e.AjouteVignette(chats, 1, {Sous(201, {3, 7}), Sous(202, {}), Sous(203, {7, 8})}, {'V', 'I', 'G'});
    e.AjouteVignette(IdEcran(1, 1), 0, {}, {});
    e.AjouteVignette(IdEcran(1, 2), 5, {}, {});
    panorel::InfoIllus b;
    b.monRectangle.monX2 = 0.5;
    b.monIdTerme = 3;
    e.boites[201] = b;
    // Term 40: first label in 302 and 303, box in 304; term 41 first label
    // in 402 and 403, no box.
    e.AjouteTerme(40, "patte", 0, IdEcran(2, 0));
    e.AjouteTerme(41, "queue", 0, IdEcran(3, 0));
    e.AjouteVignette(IdEcran(2, 0), 40, {Sous(301, {1}), Sous(302, {40}), Sous(303, {40}), Sous(304, {2})}, {});
    e.AjouteVignette(IdEcran(3, 0), 41, {Sous(401, {1}), Sous(402, {41}), Sous(403, {41})}, {});
    b.monIdTerme = 40;
    e.boites[304] = b;
    // Module: the plate with label 3 bracketed and label 8 in the first
    // group.
    panorel::Ecran plaque;
    plaque.mesSousImagesCrochets = {Sous(201, {3})};
    plaque.mesSousImages1 = {Sous(203, {8})};
    e.ecrans.push_back({chats, {plaque, {'P', 'L', 'A', 'Q', 'U', 'E'}}});
    e.ecrans.push_back({IdEcran(2, 0), {panorel::Ecran(), {}}});
    e.AjouteEtiquette(3, "Petit félin domestique.", 0.5, 0.6, 2, 0, {'O', 'g', 'g', 'S'});
    e.AjouteEtiquette(7, "Poil du museau.", 0.25, 0.75, 1, 3);
    panorel::Crochet c;
    c.mesPoints[1].monX = 0.5;
    c.maSorte = 2;
    e.crochets[3] = c;
    panorel::Lien l;
    l.monX = 0.9;
    l.monIdLie = 77;
    e.liens[3] = l;
    e.liens[7] = l;
    e.points[7] = panorel::Coordonnee(0.125, 0.5);
    e.explosees[201] = {'E', 'X', 'P'};
    return e;
}

class DossierPanorel {
public:
    DossierPanorel()
    {
        std::string modele = (std::filesystem::temp_directory_path() / "panorel-XXXXXX").string();
        monDossier = mkdtemp(modele.data());
        std::filesystem::create_directories(Donnees());
        std::filesystem::create_directories(Module());
    }
    ~DossierPanorel() { std::filesystem::remove_all(monDossier); }
    DossierPanorel(const DossierPanorel&) = delete;
    DossierPanorel& operator=(const DossierPanorel&) = delete;

    std::string Donnees() const { return monDossier + "/donnees"; }
    std::string Module() const { return monDossier + "/module"; }

    static void Ecris(const std::string& chemin, const Octets& octets)
    {
        std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    }
    void EcrisBase(const Octets& o) const { Ecris(Donnees() + "/Illustrations.psi", o); }
    void EcrisIncitatif(const Octets& o) const { Ecris(Donnees() + "/IncitatifPanorel.psi", o); }
    void EcrisModule(const Octets& o) const { Ecris(Module() + "/ModulePanorel.psi", o); }

    SourcesPanorel Sources() const
    {
        SourcesPanorel s;
        s.dossierDonnees = UniChemin(Donnees().c_str());
        s.dossiersModule = {UniChemin((monDossier + "/absent").c_str()), UniChemin(Module().c_str())};
        s.substitutions = SourcesPanorel::SubstitutionsIntegrees();
        return s;
    }

private:
    std::string monDossier;
};

}  // namespace panorel::essai
