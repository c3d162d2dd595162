#include "engine/lexicon/RecuperationDicoPerso.h"

#include <cstdint>
#include <cstdio>
#include <mutex>

#include "base/text/ErreurGlobale.h"
#include "base/text/ServiceAlertes.h"
#include "engine/lexicon/ErreurMoteur.h"
#include "engine/lexicon/FichBloc.h"
#include "engine/lexicon/Fichier.h"

namespace {

// A failure of each backup, of the file and of the empty opening that
// follows: a loop that goes beyond means that a file could not be consumed.
constexpr int kMaxEssais = kNbCopiesDicoPerso + 2;

// The stored alert shown after a recovered opening.
constexpr int kAlerteRecuperation = 167;
constexpr int kExplicationRecuperation = 169;

// Seconds from 1 January 1904 to 1 January 2001.
constexpr double kSecondes1904A2001 = 3061152000.0;

struct EtatCopie {
    bool present = false;
    uint32_t date = 0;
};

// Whether the block file opens with a whole header, and its date.
EtatCopie ExamineCopie(const plat::URLFichier& dossier, const std::string& nom)
{
    EtatCopie etat;
    FichBloc fichier(dossier, nom.c_str());
    short ouverture = FichBloc::kEtatEchec;
    int noErr = gNoErr;
    int noSousErr = gNoSousErr;
    fichier.OuvreFichBloc(ouverture);
    if (ouverture == FichBloc::kEtatOuvert) {
        etat.present = true;
        // The file layer's date (seconds since 2001) as an unsigned 32-bit
        // number of seconds since 1904, so that every date of a file keeps
        // its order.
        double date = fichier.DonneDateModification() + kSecondes1904A2001;
        if (date <= 0) {
            etat.date = 0;
        } else if (date >= 4294967295.0) {
            etat.date = UINT32_MAX;
        } else {
            etat.date = static_cast<uint32_t>(date);
        }
    }
    fichier.FermeFichBloc();
    // Examining leaves no error behind.
    gNoErr = noErr;
    gNoSousErr = noSousErr;
    return etat;
}

bool Existe(const plat::URLFichier& dossier, const std::string& nom)
{
    if (dossier.EstNulle()) return false;
    Fichier fichier(dossier, nom.c_str());
    return fichier.Existe();
}

// The size of a file, -1 when it cannot be opened.
long Taille(const plat::URLFichier& dossier, const std::string& nom)
{
    Fichier fichier(dossier, nom.c_str());
    if (!fichier.Existe()) return -1;
    try {
        fichier.OuvreEnLecture();
    } catch (...) {
        return -1;
    }
    if (fichier.DonneDescripteur() < 0) return -1;
    long taille = fichier.DonneTaille();
    fichier.FermeSiOuvert();
    return taille;
}

void Supprime(const plat::URLFichier& dossier, const std::string& nom)
{
    Fichier fichier(dossier, nom.c_str());
    fichier.Supprime(kErrRemplacementFichier);
}

// Copies a file of the folder to another name and checks that the copy holds
// as many bytes; throws the int 0 otherwise.
void CopieVerifiee(const plat::URLFichier& dossier, const std::string& source, const std::string& destination)
{
    long attendue = Taille(dossier, source);
    if (attendue < 0) {
        gNoErr = kErrOuvertureFichier;
        throw 0;
    }
    Fichier fichier(dossier, source.c_str());
    fichier.CopieVers(destination.c_str());
    if (Taille(dossier, destination) != attendue) {
        gNoErr = kErrEcritureFichier;
        throw 0;
    }
}

void FermeSansErreur(const std::function<void()>& ferme)
{
    try {
        ferme();
    } catch (...) {
    }
}

}  // namespace

std::string NomCopieDicoPerso(const std::string& nom, int numero)
{
    return nom + " ancien " + std::to_string(numero);
}

std::string NomDicoPersoCorrompu(const std::string& nom)
{
    return nom + " corrompu";
}

std::string DonneCopieDicoPerso(int mode, const plat::URLFichier& dossier, const std::string& nom)
{
    std::string choisie;
    uint32_t dateChoisie = 0;
    for (int i = 0; i < kNbCopiesDicoPerso; ++i) {
        std::string copie = NomCopieDicoPerso(nom, i);
        EtatCopie etat = ExamineCopie(dossier, copie);
        if (mode == kCopiePlusAncienne) {
            if (!etat.present) return copie;
            if (choisie.empty() || etat.date < dateChoisie) {
                choisie = copie;
                dateChoisie = etat.date;
            }
        } else if (etat.present && (choisie.empty() || etat.date > dateChoisie)) {
            choisie = copie;
            dateChoisie = etat.date;
        }
    }
    return choisie;
}

bool RestaureDicoPerso(bool premierEchec, const plat::URLFichier& dossier, const std::string& nom,
                       std::string* sauvegarde)
{
    if (sauvegarde != nullptr) sauvegarde->clear();
    std::string copie = DonneCopieDicoPerso(kCopiePlusRecente, dossier, nom);
    if (premierEchec && Existe(dossier, nom)) {
        // The damaged file is kept aside before it is deleted.
        std::string corrompu = NomDicoPersoCorrompu(nom);
        Supprime(dossier, corrompu);
        CopieVerifiee(dossier, nom, corrompu);
    }
    Supprime(dossier, nom);
    if (copie.empty()) return false;
    CopieVerifiee(dossier, copie, nom);
    if (sauvegarde != nullptr) *sauvegarde = copie;
    return true;
}

std::string ChoisisNomDicoPerso(const plat::URLFichier& dossier)
{
    if (Existe(dossier, kNomDicoPerso)) return kNomDicoPerso;
    if (Existe(dossier, kNomDicoPersoAncienFormat)) return kNomDicoPersoAncienFormat;
    return kNomDicoPerso;
}

namespace {

// One opening at a time in the process: the analysers of a pool open their
// lexicons together, and two recoveries of one file would set aside each
// other's copies.
std::mutex gMutexOuverture;

// The loop of OuvreDicoPersoAvecRecuperation, under gMutexOuverture;
// *echecs counts the damaged files met.
bool OuvreEnRecuperant(const plat::URLFichier& dossier, const std::function<void(const char*)>& ouvre,
                       const std::function<void()>& ferme, int* echecs)
{
    std::string nom;
    try {
        nom = ChoisisNomDicoPerso(dossier);
    } catch (...) {
        return false;
    }
    // The backup whose copy is now the file, deleted once that copy opens.
    std::string sauvegardeEnEssai;
    for (int essai = 0;; ++essai) {
        int groupe = -1;
        try {
            ouvre(nom.c_str());
            if (!sauvegardeEnEssai.empty()) {
                try {
                    Supprime(dossier, sauvegardeEnEssai);
                } catch (...) {
                    // A backup that stays is merely restored again later.
                    gNoErr = 0;
                }
            }
            return true;
        } catch (int g) {
            groupe = g;
        } catch (...) {
            // Memory or another failure that says nothing of the file.
            groupe = -1;
        }
        FermeSansErreur(ferme);
        if (groupe != kErrStructures || essai + 1 >= kMaxEssais) {
            // Not damage (or nothing left to try): the files stay as they are.
            gNoErr = 0;
            gNoSousErr = 0;
            return false;
        }
        gNoErr = 0;
        gNoSousErr = 0;
        try {
            // The copy restored from this backup is damaged too: so is the backup.
            if (!sauvegardeEnEssai.empty()) Supprime(dossier, sauvegardeEnEssai);
            RestaureDicoPerso(*echecs == 0, dossier, nom, &sauvegardeEnEssai);
        } catch (...) {
            gNoErr = 0;
            gNoSousErr = 0;
            return false;
        }
        ++*echecs;
    }
}

}  // namespace

bool OuvreDicoPersoAvecRecuperation(const plat::URLFichier& dossier, const std::function<void(const char*)>& ouvre,
                                    const std::function<void()>& ferme)
{
    int echecs = 0;
    bool ouvert = false;
    {
        std::lock_guard<std::mutex> garde(gMutexOuverture);
        ouvert = OuvreEnRecuperant(dossier, ouvre, ferme, &echecs);
    }
    // Shown once no other opening waits on this one.
    if (ouvert && echecs > 0) {
        MessageAlerte(TypesDialogue::kNiveauCritique, kAlerteRecuperation, kExplicationRecuperation);
    }
    return ouvert;
}
