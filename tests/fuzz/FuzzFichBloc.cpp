// The block file: the input is the file. Once open, every chain that starts
// at a block is read, a new chain is written and read back, then released.
// A damaged file may be refused at opening or answered with an error of
// group 39; an operation refused that way writes nothing to the file.
#include <unistd.h>

#include <string>

#include "engine/lexicon/ErreurMoteur.h"
#include "engine/lexicon/FichBloc.h"
#include "tests/fuzz/Harnais.h"

namespace {

constexpr char kNom[] = "blocs";

plat::URLFichier Dossier()
{
    return plat::URLFichier::DepuisChemin(fuzz::DossierTemporaireFuzz());
}

std::string Chemin()
{
    return fuzz::CheminTemporaire(kNom);
}

// Runs an operation that may be refused with an error of group 39; a refusal
// must leave the file as it was. Answers whether the operation went through.
template <class F>
bool Essaie(F operation)
{
    const fuzz::Octets avant = fuzz::LisOctets(Chemin());
    try {
        operation();
        return true;
    } catch (int groupe) {
        FUZZ_VERIFIE(groupe == kErrStructures && gNoErr == kErrStructures);
        gNoErr = 0;
        gNoSousErr = 0;
        FUZZ_VERIFIE(fuzz::LisOctets(Chemin()) == avant);
        return false;
    }
}

fuzz::Octets Motif(int graine, int taille)
{
    fuzz::Octets m(static_cast<size_t>(taille));
    for (int j = 0; j < taille; ++j) m[static_cast<size_t>(j)] = static_cast<uint8_t>(graine * 131 + j * 7);
    return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    fuzz::EcrisOctets(Chemin(), donnees, taille);
    FichBloc fichier(Dossier(), kNom);
    short etat = -1;
    fichier.OuvreFichBloc(etat);
    gNoErr = 0;
    gNoSousErr = 0;
    if (etat != FichBloc::kEtatOuvert) return 0;
    const int nbBlocs = fichier.DonneNbBlocs();
    static unsigned char tampon[4096];
    for (int bloc = 1; bloc < nbBlocs && bloc < 48; ++bloc)
        Essaie([&] { (void)fichier.LisChaine(tampon, sizeof tampon, bloc); });
    unsigned char entete[FichBloc::kTailleDonneesEntete];
    fichier.DonneDonneesEntete(entete, sizeof entete, 0);

    // A new chain reads back as written, then goes to the free list.
    for (int essai = 0; essai < 3; ++essai) {
        const fuzz::Octets motif = Motif(essai, 20 + essai * 60);
        int premier = 0;
        if (!Essaie([&] { premier = fichier.EcrisChaine(motif.data(), static_cast<int>(motif.size())); })) break;
        FUZZ_VERIFIE(premier > 0 && premier < fichier.DonneNbBlocs());
        int lus = -1;
        Essaie([&] { lus = fichier.LisChaine(tampon, sizeof tampon, premier); });
        FUZZ_VERIFIE(lus == static_cast<int>(motif.size()));
        FUZZ_VERIFIE(fuzz::Octets(tampon, tampon + lus) == motif);
        if (essai != 1) Essaie([&] { fichier.LibereChaine(premier); });
    }
    fichier.FermeFichBloc();
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    ::unlink(Chemin().c_str());
    FichBloc fichier(Dossier(), kNom);
    short etat = -1;
    fichier.CreeFichBloc(etat);
    graines.push_back(LisOctets(Chemin()));
    const int a = fichier.EcrisChaine(Motif(1, 30).data(), 30);
    const int b = fichier.EcrisChaine(Motif(2, 200).data(), 200);
    fichier.MetsDonneesEntete("donnees", 7, 3);
    graines.push_back(LisOctets(Chemin()));
    fichier.LibereChaine(b);
    graines.push_back(LisOctets(Chemin()));
    (void)fichier.EcrisChaine(Motif(3, 60).data(), 60);
    fichier.LibereChaine(a);
    graines.push_back(LisOctets(Chemin()));
    fichier.FermeFichBloc();
    return graines;
}
