#include "engine/lexicon/FichBloc.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "base/text/ErreurGlobale.h"
#include "engine/lexicon/ErreurMoteur.h"

FichBloc::FichBloc(const plat::URLFichier& dossier, const char* nomMacRoman) : Fichier(dossier, nomMacRoman) {}

void FichBloc::OuvreFichBloc(short& etat)
{
    try {
        if (!EstUnDossierExistant(monURLDossier)) {
            etat = kEtatEchec;
            FermeFichBloc();
            return;
        }
        if (!Existe()) {
            etat = kEtatAbsent;
            return;
        }
        switch (maLectureSeule ? (OuvreSiLisible() ? 1 : 0) : OuvreSelonDroits()) {
            case 3: monEstModifiable = true; break;
            case 1: monEstModifiable = false; break;
            default: LeveException(kErrOuvertureFichier, 0);
        }
        monEstOuvert = true;
        ssize_t lu;
        do {
            lu = ::pread(monDescripteur, &monEntete, sizeof monEntete, 0);
        } while (lu < 0 && errno == EINTR);
        if (lu < 0) LeveException(kErrLectureFichier, errno);
        // A file without a whole header, or whose header counts no block, is not
        // a block file.
        if (lu != static_cast<ssize_t>(sizeof monEntete) || DonneNbBlocs() < 1)
            LeveException(kErrStructures, kErrLectureBloc);
        // A header that counts more blocks than the file holds (a file cut
        // short) counts only those: the missing ones cannot be read, and new
        // blocks then go at the file's end rather than far past it.
        long blocsPresents = DonneTaille() / kTailleBloc;
        if (DonneNbBlocs() > blocsPresents) MetsNbBlocs(static_cast<int>(blocsPresents));
        etat = kEtatOuvert;
    } catch (...) {
        etat = kEtatEchec;
        FermeFichBloc();
    }
}

void FichBloc::CreeFichBloc(short& etat)
{
    try {
        std::memset(&monEntete, 0, sizeof monEntete);
        MetsNbBlocs(1);
        MetsPremierLibre(0);
        monCreateur = kCreateurFichiers;
        monType = kTypeDicoPerso;
        gNoErr = kErrCreationFichier;
        if (!CreeFichier()) throw 0;
        gNoErr = kErrOuvertureFichier;
        Ouvre(3);
        if (monDescripteur < 0) throw 0;
        gNoErr = 0;
        monEstOuvert = true;
        monEstModifiable = true;
        EcrisEntete();
        etat = kEtatOuvert;
    } catch (...) {
        etat = kEtatEchec;
    }
}

void FichBloc::FermeFichBloc()
{
    // Grouped writes not written: the file stays as it was before them.
    mesBlocsEnAttente.clear();
    monEnteteEnAttente = false;
    mesEcrituresGroupees = false;
    if (monEstOuvert) {
        Ferme();
        monEstOuvert = false;
        monEstModifiable = false;
    }
}

void FichBloc::LisBloc(int no, typBloc* bloc)
{
    if (no < 0 || (no == 0 && bloc != EnteteCommeBloc())) LeveException(kErrStructures, kErrLectureEnteteInterdite);
    auto refuse = [bloc]() {
        bloc->MetsSuivant(0);
        bloc->MetsLongueur(0);
        LeveException(kErrStructures, kErrLectureBloc);
    };
    if (!monEstOuvert || monDescripteur < 0 || no >= DonneNbBlocs()) refuse();
    if (const typBloc* garde = BlocEnAttente(no); garde != nullptr) {
        std::memcpy(bloc, garde, sizeof *garde);
        return;
    }
    typBloc lu;
    ssize_t n;
    do {
        n = ::pread(monDescripteur, &lu, sizeof lu, static_cast<off_t>(no) * kTailleBloc);
    } while (n < 0 && errno == EINTR);
    // A block that the header counts but the file does not hold (the file was
    // cut short) is not readable either.
    if (n != static_cast<ssize_t>(sizeof lu)) refuse();
    std::memcpy(bloc, &lu, sizeof lu);
}

void FichBloc::EcrisBloc(const void* source, int no, int taille)
{
    if (no < 0 || (no == 0 && source != &monEntete)) LeveException(kErrStructures, kErrEcritureEnteteInterdite);
    if (!monEstOuvert || monDescripteur < 0 || no >= DonneNbBlocs() || taille < 0 || taille > kTailleBloc) {
        LeveException(kErrStructures, kErrEcritureBloc);
    }
    // The grouped writes first: this block may be one of them.
    if (no > 0 && !mesBlocsEnAttente.empty()) EcrisEnAttente();
    const char* p = static_cast<const char*>(source);
    off_t position = static_cast<off_t>(no) * kTailleBloc;
    if (int panne = DonnePanneEcritureFichier(); panne != 0) LeveException(kErrEcritureFichier, panne);
    while (taille > 0) {
        ssize_t n = ::pwrite(monDescripteur, p, static_cast<size_t>(taille), position);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) LeveException(kErrEcritureFichier, n < 0 ? errno : 0);
        p += n;
        position += n;
        taille -= static_cast<int>(n);
    }
}

void FichBloc::EcrisEntete()
{
    if (mesEcrituresGroupees) {
        monEnteteEnAttente = true;
        return;
    }
    EcrisBloc(&monEntete, 0, kTailleBloc);
    if (!maSynchronisationDifferee && !Synchronise()) LeveException(kErrEcritureFichier, errno);
}

void FichBloc::DiffereSynchronisation(bool differe)
{
    const bool etait = maSynchronisationDifferee;
    maSynchronisationDifferee = differe;
    if (etait && !differe && monEstOuvert && !Synchronise()) LeveException(kErrEcritureFichier, errno);
}

void FichBloc::Vide()
{
    EcrisEnAttente();
    if (monEstOuvert && !Synchronise()) LeveException(kErrEcritureFichier, errno);
}

void FichBloc::GroupeEcritures(bool groupe)
{
    if (groupe) {
        mesEcrituresGroupees = true;
        return;
    }
    if (!mesEcrituresGroupees) return;
    const bool entete = monEnteteEnAttente;
    EcrisEnAttente();
    mesEcrituresGroupees = false;
    if (entete && !maSynchronisationDifferee && monEstOuvert && !Synchronise())
        LeveException(kErrEcritureFichier, errno);
}

void FichBloc::AbandonneEcrituresGroupees()
{
    mesBlocsEnAttente.clear();
    monEnteteEnAttente = false;
    mesEcrituresGroupees = false;
}

const typBloc* FichBloc::BlocEnAttente(int no) const
{
    auto it = mesBlocsEnAttente.find(no);
    return it != mesBlocsEnAttente.end() ? &it->second : nullptr;
}

void FichBloc::EcrisEnAttente()
{
    if (!mesBlocsEnAttente.empty()) {
        std::map<int, typBloc> blocs;
        blocs.swap(mesBlocsEnAttente);
        // In block order, a stretch in one call: the blocks kept, and between
        // two of them at most kPontBlocs apart the blocks of the file as they
        // are (read first, written back unchanged: the system writes whole
        // pages of the file all the same). A stretch whose blocks between
        // could not all be read is written a run of kept blocks at a time.
        std::vector<typBloc> suite;
        for (auto it = blocs.begin(); it != blocs.end();) {
            const int premier = it->first;
            auto fin = std::next(it);
            int dernier = premier;
            bool trous = false;
            while (fin != blocs.end() && fin->first - dernier <= kPontBlocs) {
                trous = trous || fin->first != dernier + 1;
                dernier = fin->first;
                ++fin;
            }
            const int nombre = dernier - premier + 1;
            suite.assign(static_cast<std::size_t>(nombre), typBloc{});
            bool entier = !trous;
            if (trous) {
                ssize_t n;
                do {
                    n = ::pread(monDescripteur, suite.data(), static_cast<std::size_t>(nombre) * kTailleBloc,
                                static_cast<off_t>(premier) * kTailleBloc);
                } while (n < 0 && errno == EINTR);
                const int lus = n < 0 ? 0 : static_cast<int>(n / kTailleBloc);
                // The highest block between kept ones must have been read.
                int plusHautTrou = premier;
                for (auto k = std::next(it), avant = it; k != fin; avant = k, ++k)
                    if (k->first != avant->first + 1) plusHautTrou = k->first - 1;
                entier = plusHautTrou < premier + lus;
            }
            if (entier) {
                for (auto k = it; k != fin; ++k) suite[static_cast<std::size_t>(k->first - premier)] = k->second;
                EcrisBlocs(suite.data(), premier, nombre);
                it = fin;
                continue;
            }
            while (it != fin) {
                const int debut = it->first;
                suite.clear();
                int suivant = debut;
                for (; it != fin && it->first == suivant; ++it, ++suivant) suite.push_back(it->second);
                EcrisBlocs(suite.data(), debut, static_cast<int>(suite.size()));
            }
        }
    }
    if (monEnteteEnAttente) {
        monEnteteEnAttente = false;
        EcrisBloc(&monEntete, 0, kTailleBloc);
    }
}

void FichBloc::MetsDonneesEntete(const void* source, int taille, int position)
{
    if (taille < 0 || position < 0 || taille > kTailleDonneesEntete - position) {
        LeveException(kErrStructures, kErrEcritureBloc);
    }
    if (taille > 0) std::memcpy(monEntete.mesDonnees + position, source, static_cast<size_t>(taille));
    EcrisEntete();
}

void FichBloc::DonneDonneesEntete(void* destination, int taille, int position) const
{
    if (taille < 0 || position < 0 || taille > kTailleDonneesEntete - position) {
        LeveException(kErrStructures, kErrLectureBloc);
    }
    if (taille > 0) std::memcpy(destination, monEntete.mesDonnees + position, static_cast<size_t>(taille));
}

int FichBloc::EcrisChaine(const void* source, int taille)
{
    const unsigned char* octets = static_cast<const unsigned char*>(source);
    const typEnteteFichBloc avant = monEntete;
    int suivant = 0;
    int dernier = 0;
    int bloc = 0;
    // The blocks are filled in memory and written once the chain is complete,
    // runs of consecutive blocks in one call each, then the header: until the
    // header is written the file still describes the chains it held before.
    std::vector<std::pair<int, typBloc>> ecrits;
    ecrits.reserve(static_cast<size_t>(taille > 0 ? taille / kTailleCharge + 1 : 0));
    FenetreBlocs fenetre;
    std::set<int> pris;  // the free blocks taken by this chain
    try {
        typBloc travail;
        // The chain is built from its end: each block taken holds the last bytes
        // not yet stored and links to the block taken before it.
        while (taille > 0) {
            int libre = DonnePremierLibre();
            if (libre != 0) {
                // A damaged free list may name a block outside the file or
                // come back to a block this chain already took: refused
                // before anything is written.
                VerifieLien(libre);
                if (!pris.insert(libre).second) LeveException(kErrStructures, kErrListeLibreBouclee);
                bloc = libre;
                travail = LisBlocParFenetre(bloc, fenetre);
                const int libreSuivant = travail.DonneSuivant();
                if (libreSuivant != 0) VerifieLien(libreSuivant);
                MetsPremierLibre(libreSuivant);
            } else {
                int nb = DonneNbBlocs();
                if (nb < 1 || nb == INT_MAX) LeveException(kErrStructures, kErrEcritureBloc);
                // The file grows by this block when it is written.
                bloc = nb;
                MetsNbBlocs(nb + 1);
                std::memset(&travail, 0, sizeof travail);
            }
            if (dernier == 0) dernier = bloc;
            int n = taille % kTailleCharge;
            if (n == 0) n = kTailleCharge;
            std::memcpy(travail.mesOctets, octets + (taille - n), static_cast<size_t>(n));
            travail.MetsSuivant(suivant);
            travail.MetsDernier(dernier);
            travail.MetsLongueur(n);
            ecrits.emplace_back(bloc, travail);
            taille -= n;
            suivant = bloc;
        }
        if (mesEcrituresGroupees) {
            for (const auto& [no, contenu] : ecrits) mesBlocsEnAttente.insert_or_assign(no, contenu);
            monEnteteEnAttente = true;
            return bloc;
        }
        std::stable_sort(ecrits.begin(), ecrits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<typBloc> suite;
        for (size_t i = 0; i < ecrits.size();) {
            size_t j = i + 1;
            while (j < ecrits.size() && ecrits[j].first == ecrits[j - 1].first + 1) ++j;
            suite.clear();
            for (size_t k = i; k < j; ++k) suite.push_back(ecrits[k].second);
            EcrisBlocs(suite.data(), ecrits[i].first, static_cast<int>(suite.size()));
            i = j;
        }
        EcrisEntete();
    } catch (...) {
        // Block 0 on disk still holds the previous header: keep the one in memory
        // equal to it, so that no later write records this half-made chain.
        monEntete = avant;
        throw;
    }
    return bloc;
}

void FichBloc::VerifieLien(int bloc) const
{
    if (bloc < 1 || bloc >= DonneNbBlocs()) LeveException(kErrStructures, kErrLectureBloc);
}

const typBloc& FichBloc::LisBlocParFenetre(int bloc, FenetreBlocs& fenetre)
{
    VerifieLien(bloc);
    if (bloc < fenetre.debut || bloc >= fenetre.fin) {
        // The blocks of a chain written at the end of the file have decreasing
        // numbers: the window ends with the block asked. A chain (or a free
        // list) met going up, a block above the window, reads ahead from it
        // instead: the list freed from a chain built in rising blocks goes
        // up block by block.
        if (fenetre.fin > 0 && bloc >= fenetre.fin) {
            fenetre.debut = bloc;
            fenetre.fin = fenetre.debut + LisBlocs(fenetre.blocs, fenetre.debut, kBlocsLecture);
        } else {
            fenetre.debut = bloc - (kBlocsLecture - 1) > 1 ? bloc - (kBlocsLecture - 1) : 1;
            fenetre.fin = fenetre.debut + LisBlocs(fenetre.blocs, fenetre.debut, bloc + 1 - fenetre.debut);
        }
        if (bloc >= fenetre.fin) {
            // Fewer blocks read than asked: the block alone, with LisBloc's errors.
            LisBloc(bloc, &fenetre.blocs[0]);
            fenetre.debut = bloc;
            fenetre.fin = bloc + 1;
        }
    }
    return fenetre.blocs[bloc - fenetre.debut];
}

int FichBloc::LisChaine(void* destination, int capacite, int premier)
{
    unsigned char* sortie = static_cast<unsigned char*>(destination);
    int total = 0;
    int bloc = premier;
    // A chain has fewer blocks than the file: more means that its links loop.
    long restants = static_cast<long>(DonneNbBlocs()) - 1;
    FenetreBlocs fenetre;
    while (bloc > 0) {
        if (restants-- <= 0) return 0;
        const typBloc& lu = LisBlocParFenetre(bloc, fenetre);
        int longueur = lu.DonneLongueur();
        if (longueur < 1 || longueur > kTailleCharge) return 0;
        if (longueur > capacite - total) return 0;
        std::memcpy(sortie + total, lu.mesOctets, static_cast<size_t>(longueur));
        total += longueur;
        bloc = lu.DonneSuivant();
    }
    if (bloc < 0) return 0;
    return total;
}

int FichBloc::LisBlocs(typBloc* blocs, int premier, int nombre)
{
    if (!monEstOuvert || monDescripteur < 0 || premier < 1 || nombre < 1) return 0;
    if (premier >= DonneNbBlocs()) return 0;
    if (nombre > DonneNbBlocs() - premier) nombre = DonneNbBlocs() - premier;
    ssize_t n;
    do {
        n = ::pread(monDescripteur, blocs, static_cast<size_t>(nombre) * kTailleBloc,
                    static_cast<off_t>(premier) * kTailleBloc);
    } while (n < 0 && errno == EINTR);
    const int lus = n < 0 ? 0 : static_cast<int>(n / kTailleBloc);
    // The grouped writes not yet in the file.
    for (auto it = mesBlocsEnAttente.lower_bound(premier); it != mesBlocsEnAttente.end() && it->first < premier + lus;
         ++it)
        blocs[it->first - premier] = it->second;
    return lus;
}

void FichBloc::EcrisBlocs(const typBloc* blocs, int premier, int nombre)
{
    if (premier < 1 || nombre < 1) LeveException(kErrStructures, kErrEcritureBloc);
    if (!monEstOuvert || monDescripteur < 0 || premier >= DonneNbBlocs() || nombre > DonneNbBlocs() - premier) {
        LeveException(kErrStructures, kErrEcritureBloc);
    }
    const char* p = reinterpret_cast<const char*>(blocs);
    size_t reste = static_cast<size_t>(nombre) * kTailleBloc;
    off_t position = static_cast<off_t>(premier) * kTailleBloc;
    if (int panne = DonnePanneEcritureFichier(); panne != 0) LeveException(kErrEcritureFichier, panne);
    while (reste > 0) {
        ssize_t n = ::pwrite(monDescripteur, p, reste, position);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) LeveException(kErrEcritureFichier, n < 0 ? errno : 0);
        p += n;
        position += n;
        reste -= static_cast<size_t>(n);
    }
}

void FichBloc::LibereChaine(int premier)
{
    if (premier == 0) return;
    int ancien = DonnePremierLibre();
    if (premier == ancien) LeveException(kErrStructures, kErrChaineALiberer);
    // The free list's head goes into the chain's last block: a damaged one
    // is not spread.
    if (ancien != 0) VerifieLien(ancien);
    typBloc lu;
    LisBloc(premier, &lu);
    int dernier = lu.DonneDernier();
    VerifieLien(dernier);
    if (dernier != premier) LisBloc(dernier, &lu);
    // The last block of a chain in use ends it; one that already links
    // elsewhere was released before.
    if (lu.DonneSuivant() != 0) LeveException(kErrStructures, kErrChaineALiberer);
    lu.MetsSuivant(ancien);
    EcrisBloc(&lu, dernier, kTailleBloc);
    MetsPremierLibre(premier);
    EcrisEntete();
}
