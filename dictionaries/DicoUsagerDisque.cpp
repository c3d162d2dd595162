#include "dictionaries/DicoUsagerDisque.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "base/text/ErreurGlobale.h"
#include "base/text/ServiceAlertes.h"
#include "base/text/UniChaine.h"
#include "dictionaries/MotDicoUsager.h"
#include "engine/lexicon/ErreurMoteur.h"
#include "engine/lexicon/Fichier.h"
#include "engine/lexicon/Niveau12DeTRIE.h"

const char DicoUsagerDisque::kTexteTropRecent[] =
    "Votre dictionnaire personnel est trop récent; il ne peut être utilisé.";

namespace {

// The heaps of strings and records: one-byte units, each block preceded by
// its 2-byte size, at least 8 bytes, grown by 512 bytes, a free block reused
// when it wastes at most 3 units.
constexpr int kIncrementTas = 512;
constexpr int kToleranceTas = 3;
constexpr int kSupplementTas = 2;
constexpr int kMinimumTas = 8;

// Positions in the header.
constexpr int kPosVersion = 0;
constexpr int kPosRacine = 8;
constexpr int kPosTrie = 12;
constexpr int kPosChaines = 24;
constexpr int kPosEnregistrements = 36;
constexpr std::size_t kTailleVersionApplication = 30;
// Room made before a word is written.
constexpr int kPlaceTrie = 2000;
constexpr int kPlaceEnregistrements = 200;
constexpr int kPlaceChaines = 500;

std::mutex gMutexInstance;
DicoUsagerDisque* gInstance = nullptr;

IDicoUsager* DonneInstanceInterface()
{
    return DicoUsagerDisque::DonneInstance();
}

// Holds the writer lock for a scope.
class VerrouRedacteur {
public:
    explicit VerrouRedacteur(bdx::DMutexLMRU& verrou) : monVerrou(verrou) { monVerrou.VerrouilleRedacteur(); }
    ~VerrouRedacteur() { monVerrou.DeverrouilleRedacteur(); }
    VerrouRedacteur(const VerrouRedacteur&) = delete;
    VerrouRedacteur& operator=(const VerrouRedacteur&) = delete;

private:
    bdx::DMutexLMRU& monVerrou;
};

std::unique_ptr<GestBloc> NouveauTas()
{
    return std::make_unique<GestBloc>(kIncrementTas, kToleranceTas, 1, kSupplementTas, kMinimumTas);
}

void Ecris32(unsigned char* p, uint32_t v)
{
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

}  // namespace

// ---- Instance

DicoUsagerDisque* DicoUsagerDisque::DonneInstance()
{
    std::lock_guard<std::mutex> garde(gMutexInstance);
    if (gInstance == nullptr) gInstance = new DicoUsagerDisque();
    return gInstance;
}

void DicoUsagerDisque::DetruisInstance()
{
    std::lock_guard<std::mutex> garde(gMutexInstance);
    delete gInstance;
    gInstance = nullptr;
}

void DicoUsagerDisque::Installe()
{
    InstalleDicoUsager(&DonneInstanceInterface, &DicoUsagerDisque::DetruisInstance);
}

DicoUsagerDisque::DicoUsagerDisque() = default;

DicoUsagerDisque::~DicoUsagerDisque()
{
    VerrouRedacteur verrou(monVerrou);
    Libere();
    for (Niveau12DeTRIE* niveau : mesNiveaux) niveau->OublieDicoUsager(this);
    mesNiveaux.clear();
}

uint32_t DicoUsagerDisque::Lis32(const unsigned char* p, int position)
{
    p += position;
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// ---- Lexicon side

void DicoUsagerDisque::AjouteNiveau(Niveau12DeTRIE* niveau)
{
    if (niveau == nullptr) return;
    VerrouRedacteur verrou(monVerrou);
    if (std::find(mesNiveaux.begin(), mesNiveaux.end(), niveau) == mesNiveaux.end()) mesNiveaux.push_back(niveau);
    niveau->MetsDicoUsager(this);
    niveau->MetsTamponsUsager(DonneTampons());
}

void DicoUsagerDisque::RetireNiveau(Niveau12DeTRIE* niveau)
{
    VerrouRedacteur verrou(monVerrou);
    auto trouve = std::find(mesNiveaux.begin(), mesNiveaux.end(), niveau);
    if (trouve == mesNiveaux.end()) return;
    mesNiveaux.erase(trouve);
    // Its buffers would outlive the next reload.
    niveau->OublieDicoUsager(this);
}

void DicoUsagerDisque::OuvreDicoUsager(const plat::URLFichier& dossier, const char* nom)
{
    AlerteApresVerrou alerte(*this);
    VerrouRedacteur verrou(monVerrou);
    Ouvre(dossier, nom);
}

void DicoUsagerDisque::FermeDicoUsager()
{
    VerrouRedacteur verrou(monVerrou);
    Ferme();
}

void DicoUsagerDisque::RouvreDicoUsager()
{
    AlerteApresVerrou alerte(*this);
    VerrouRedacteur verrou(monVerrou);
    Rouvre();
}

bool DicoUsagerDisque::EstCharge()
{
    VerrouRedacteur verrou(monVerrou);
    return estOuvert;
}

void DicoUsagerDisque::MontreAlerteEnAttente()
{
    if (monAlerteTropRecent.exchange(false)) {
        MessageAlerteChaines(TypesDialogue::kNiveauCritique, UniChaine(kTexteTropRecent, UniChaine::kCodageUTF8),
                             UniChaine(), TypesDialogue::kSorteOK);
    }
}

// ---- Opening

void DicoUsagerDisque::Libere()
{
    if (monFichier) monFichier->FermeFichBloc();
    monFichier.reset();
    estOuvert = false;
    monTrie.reset();
    monTasChaines.reset();
    monTasEnregistrements.reset();
    std::memset(monEntete, 0, sizeof monEntete);
    std::memset(maPositionInfo, 0, sizeof maPositionInfo);
    std::memset(maZoneInfo, 0, sizeof maZoneInfo);
}

void DicoUsagerDisque::Ferme()
{
    Libere();
    DonneTamponsAuxNiveaux();
}

TamponsDicoUsager DicoUsagerDisque::DonneTampons() const
{
    TamponsDicoUsager t;
    if (!estOuvert || !monTrie || !monTasChaines || !monTasEnregistrements) return t;
    t.noeuds = monTrie->DonneTampon();
    t.tailleNoeuds = static_cast<uint32_t>(monTrie->DonneTailleImage());
    t.racine = monTrie->DonneRacine();
    t.enregistrements = monTasEnregistrements->DonneTampon();
    t.tailleEnregistrements = static_cast<uint32_t>(monTasEnregistrements->DonneTailleImage());
    t.chaines = monTasChaines->DonneTampon();
    t.tailleChaines = static_cast<uint32_t>(monTasChaines->DonneTailleImage());
    return t;
}

void DicoUsagerDisque::DonneTamponsAuxNiveaux()
{
    TamponsDicoUsager t = DonneTampons();
    for (Niveau12DeTRIE* niveau : mesNiveaux) niveau->MetsTamponsUsager(t);
}

int DicoUsagerDisque::LisChaineFichier(void* destination, int capacite, int premier)
{
    return monFichier->LisChaine(destination, capacite, premier);
}

void DicoUsagerDisque::VerifieLecture()
{
    int descripteur = monFichier ? monFichier->DonneDescripteur() : -1;
    if (descripteur < 0) LeveException(kErrLectureFichier, EBADF);
    std::vector<unsigned char> piece(64 * 1024);
    off_t position = 0;
    for (;;) {
        ssize_t n = ::pread(descripteur, piece.data(), piece.size(), position);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) LeveException(kErrLectureFichier, errno);
        if (n == 0) return;
        position += n;
    }
}

void DicoUsagerDisque::ChargeTas(GestBloc& tas, int premier, int taille, int libre, int erreur)
{
    // The sizes come from the file: checked before anything is allocated.
    long capaciteFichier = static_cast<long>(std::max(monFichier->DonneNbBlocs() - 1, 0)) * FichBloc::kTailleCharge;
    if (taille < 0 || taille > GestBloc::kTailleMaxTampon || taille > capaciteFichier || premier < 0 ||
        (taille > 0) != (premier > 0) || libre < 0 ||
        (libre != 0 && static_cast<long>(libre) * tas.DonneTailleUnite() >= taille)) {
        LeveException(kErrStructures, erreur);
    }
    tas.Initialise(taille, libre, 0);
    int lu = 0;
    try {
        lu = LisChaineFichier(tas.DonneTampon(), taille, premier);
    } catch (int groupe) {
        if (groupe != kErrStructures) throw;
        VerifieLecture();
        LeveException(kErrStructures, erreur);
    }
    if (lu != taille) {
        VerifieLecture();
        LeveException(kErrStructures, erreur);
    }
}

void DicoUsagerDisque::Ouvre(const plat::URLFichier& dossier, const char* nom)
{
    std::string nouveau = nom != nullptr ? nom : "";
    if (nouveau == monNom && dossier == monDossier && (estOuvert || estTropRecent)) return;
    Libere();
    monEtatOuverture = kEtatAbsent;
    estValide = true;
    estTropRecent = false;
    monNom = nouveau;
    monDossier = dossier;
    try {
        auto fichier = std::make_unique<FichBloc>(dossier, monNom.c_str());
        fichier->MetsVerrouillageVoulu(true);
        gNoErr = 0;
        gNoSousErr = 0;
        short etat = kEtatEchec;
        fichier->OuvreFichBloc(etat);
        monEtatOuverture = etat;
        if (etat == kEtatEchec) {
            estValide = false;
            // A file whose header is not a block file's is damaged; the other
            // failures (folder, rights, reads) say nothing of its content.
            if (gNoErr == kErrStructures) {
                int numero = gNoSousErr;
                LeveException(kErrStructures, numero);
            }
            gNoErr = 0;
            gNoSousErr = 0;
            DonneTamponsAuxNiveaux();
            return;
        }
        if (etat == kEtatAbsent) {
            DonneTamponsAuxNiveaux();
            return;
        }
        monFichier = std::move(fichier);
        monFichier->DonneDonneesEntete(monEntete, kTailleEntete, 0);
        uint32_t version = Lis32(monEntete, kPosVersion);
        if (version > kVersionSansZoneInfo) {
            monFichier->DonneDonneesEntete(maPositionInfo, kTaillePositionInfo, kTailleEntete);
        }
        if (version > kVersion) {
            monAlerteTropRecent.store(true);
            Libere();
            estValide = false;
            estTropRecent = true;
            DonneTamponsAuxNiveaux();
            return;
        }
        // The current format's file is written back in the current version.
        if (monNom == "Dico perso v2") Ecris32(monEntete + kPosVersion, kVersion);

        // The information area; older files have none and read as empty.
        if (version > kVersionSansZoneInfo) {
            int premier = static_cast<int>(Lis32(maPositionInfo, 0));
            int lu = 0;
            if (premier <= 0) LeveException(kErrStructures, kErrChargeZoneInfo);
            try {
                lu = LisChaineFichier(maZoneInfo, kTailleZoneInfo, premier);
            } catch (int groupe) {
                if (groupe != kErrStructures) throw;
                VerifieLecture();
                LeveException(kErrStructures, kErrChargeZoneInfo);
            }
            if (lu != kTailleZoneInfo) {
                VerifieLecture();
                LeveException(kErrStructures, kErrChargeZoneInfo);
            }
        }
        auto trie = std::make_unique<TrieU>();
        auto chaines = NouveauTas();
        auto enregistrements = NouveauTas();
        auto champ = [this](int position) { return static_cast<int>(Lis32(monEntete, position)); };
        ChargeTas(*trie, champ(kPosTrie), champ(kPosTrie + 4), champ(kPosTrie + 8), kErrChargeTrie);
        ChargeTas(*chaines, champ(kPosChaines), champ(kPosChaines + 4), champ(kPosChaines + 8), kErrChargeChaines);
        ChargeTas(*enregistrements, champ(kPosEnregistrements), champ(kPosEnregistrements + 4),
                  champ(kPosEnregistrements + 8), kErrChargeEnregistrements);
        int racine = champ(kPosRacine);
        if (racine < 0 || (racine != 0 && racine >= trie->DonneNbUnites()))
            LeveException(kErrStructures, kErrChargeTrie);
        trie->MetsRacine(racine);
        monTrie = std::move(trie);
        monTasChaines = std::move(chaines);
        monTasEnregistrements = std::move(enregistrements);
        estOuvert = true;
        maDateModification = Fichier(monDossier, monNom.c_str()).DonneDateModification();
    } catch (...) {
        // Closed after any failure; the error goes on to the caller.
        int noErr = gNoErr;
        int noSousErr = gNoSousErr;
        Libere();
        DonneTamponsAuxNiveaux();
        gNoErr = noErr;
        gNoSousErr = noSousErr;
        throw;
    }
    DonneTamponsAuxNiveaux();
}

void DicoUsagerDisque::Rouvre()
{
    plat::URLFichier dossier = monDossier;
    std::string nom = monNom;
    monNom.clear();
    estTropRecent = false;
    Ouvre(dossier, nom.c_str());
}

// ---- Writing

bool DicoUsagerDisque::Cree(const char* versionApplication)
{
    Libere();
    estValide = true;
    estTropRecent = false;
    try {
        auto fichier = std::make_unique<FichBloc>(monDossier, monNom.c_str());
        fichier->MetsVerrouillageVoulu(true);
        short etat = kEtatEchec;
        fichier->CreeFichBloc(etat);
        monEtatOuverture = etat;
        if (etat != kEtatOuvert) {
            gNoErr = 0;
            gNoSousErr = 0;
            DonneTamponsAuxNiveaux();
            return false;
        }
        monFichier = std::move(fichier);
        std::memset(monEntete, 0, sizeof monEntete);
        std::memset(maPositionInfo, 0, sizeof maPositionInfo);
        std::memset(maZoneInfo, 0, sizeof maZoneInfo);
        Ecris32(monEntete + kPosVersion, kVersion);
        MetsVersionDicoUsager(versionApplication);
        monTrie = std::make_unique<TrieU>();
        monTasChaines = NouveauTas();
        monTasEnregistrements = NouveauTas();
        monTrie->Initialise(4, 0, 0);
        monTasChaines->Initialise(4, 0, 0);
        monTasEnregistrements->Initialise(4, 0, 0);
        estOuvert = true;
        Enregistre();
    } catch (...) {
        gNoErr = 0;
        gNoSousErr = 0;
        Libere();
        DonneTamponsAuxNiveaux();
        return false;
    }
    return true;
}

void DicoUsagerDisque::Enregistre()
{
    if (!estOuvert || !monFichier || !monTrie || !monTasChaines || !monTasEnregistrements) return;
    const bool avecZone = Lis32(monEntete, kPosVersion) > kVersionSansZoneInfo;
    const int anciens[4] = {
        avecZone ? static_cast<int>(Lis32(maPositionInfo, 0)) : 0, static_cast<int>(Lis32(monEntete, kPosTrie)),
        static_cast<int>(Lis32(monEntete, kPosChaines)), static_cast<int>(Lis32(monEntete, kPosEnregistrements))};
    // The new chains, named by a copy of the header until all are written.
    unsigned char entete[kTailleEntete + kTaillePositionInfo] = {};
    std::memcpy(entete, monEntete, kTailleEntete);
    Ecris32(entete + kPosVersion, kVersion);
    Ecris32(entete + kTailleEntete, static_cast<uint32_t>(monFichier->EcrisChaine(maZoneInfo, kTailleZoneInfo)));
    struct Tas {
        const GestBloc* tas;
        int position;
    };
    for (const Tas& t : {Tas{monTrie.get(), kPosTrie}, Tas{monTasChaines.get(), kPosChaines},
                         Tas{monTasEnregistrements.get(), kPosEnregistrements}}) {
        const int taille = t.tas->DonneTailleImage();
        const int premier = monFichier->EcrisChaine(t.tas->DonneTampon(), taille);
        Ecris32(entete + t.position, static_cast<uint32_t>(premier));
        Ecris32(entete + t.position + 4, static_cast<uint32_t>(taille));
        Ecris32(entete + t.position + 8, static_cast<uint32_t>(t.tas->DonnePremierLibre()));
    }
    Ecris32(entete + kPosRacine, static_cast<uint32_t>(monTrie->DonneRacine()));
    // Block 0, in one write: from here the file is the new one.
    monFichier->MetsDonneesEntete(entete, sizeof entete, 0);
    std::memcpy(monEntete, entete, kTailleEntete);
    std::memcpy(maPositionInfo, entete + kTailleEntete, kTaillePositionInfo);
    // The file is whole already: an old chain that cannot be freed only
    // keeps its blocks.
    for (int premier : anciens) {
        if (premier <= 0) continue;
        try {
            monFichier->LibereChaine(premier);
        } catch (int) {
            gNoErr = 0;
            gNoSousErr = 0;
        }
    }
    DonneTamponsAuxNiveaux();
    maDateModification = Fichier(monDossier, monNom.c_str()).DonneDateModification();
}

void DicoUsagerDisque::MetsVersionDicoUsager(const char* texte)
{
    std::memset(maZoneInfo, 0, kTailleVersionApplication);
    if (texte != nullptr) std::memcpy(maZoneInfo, texte, strnlen(texte, kTailleVersionApplication));
}

std::string DicoUsagerDisque::DonneVersionDicoUsager() const
{
    const auto* texte = reinterpret_cast<const char*>(maZoneInfo);
    return std::string(texte, strnlen(texte, kTailleVersionApplication));
}

bool DicoUsagerDisque::FaisPlacePourUnMot()
{
    if (!estOuvert || !monTrie || !monTasChaines || !monTasEnregistrements) return false;
    struct Besoin {
        GestBloc* tas;
        int octets;
    };
    for (const Besoin& b :
         {Besoin{monTrie.get(), kPlaceTrie}, Besoin{monTasEnregistrements.get(), kPlaceEnregistrements},
          Besoin{monTasChaines.get(), kPlaceChaines}}) {
        while (b.tas->DonneOctetsLibres() < b.octets)
            if (!b.tas->Agrandis(b.octets)) return false;
    }
    return true;
}

bool DicoUsagerDisque::EcrisEntrees(MotDicoUsager& mot)
{
    if (!estOuvert || !monTrie || !monTasChaines || !monTasEnregistrements) return false;
    const int n = std::clamp(mot.monNbEntrees, 0, MotDicoUsager::kNbEntreesMax);
    if (n == 0 || mot.mesEntrees[0].maLongueurEnregistrement == 0) return false;
    // Every key the trie can hold and room for every record and text, before
    // anything changes.
    int octetsChaines = 0, octetsEnregistrements = 0;
    for (int i = 0; i < n; ++i) {
        const EntreeDicoUsager& e = mot.mesEntrees[i];
        if (e.maLongueurEnregistrement == 0) continue;
        if (e.mInsereCle) {
            if (e.maLongueurCle == 0 || e.maLongueurCle >= static_cast<std::uint32_t>(TrieU::kLongueurMaxMot) ||
                e.maLongueurCle >= EntreeDicoUsager::kTailleCle)
                return false;
            for (std::uint32_t k = 0; k < e.maLongueurCle; ++k) {
                const auto c = static_cast<unsigned char>(e.maCle[k]);
                if (c < TrieU::kPremiereLettre || c == TrieU::kCodeFin) return false;
            }
        }
        const char* texte = mot.DonneForme(e.monChampTexte);
        if (e.mStockeTexte && texte != nullptr) octetsChaines += std::max(0, e.maLongueurTexte) + 1 + kMinimumTas + 4;
        octetsEnregistrements += static_cast<int>(EntreeDicoUsager::kTailleEnregistrement) + kMinimumTas + 4;
    }
    for (const auto& [tas, octets] : {std::pair{monTasChaines.get(), octetsChaines},
                                      std::pair{monTasEnregistrements.get(), octetsEnregistrements}}) {
        while (tas->DonneOctetsLibres() < octets)
            if (!tas->Agrandis(octets)) return false;
    }
    int chaines[MotDicoUsager::kNbEntreesMax] = {};
    // The main record's length counts the cells of the secondary entries.
    EntreeDicoUsager& principale = mot.mesEntrees[0];
    const std::uint32_t debutCellules = 10 + 4 * static_cast<std::uint32_t>(std::max(0, mot.monNbAttributsMoteur));
    std::uint32_t nbCellules = 0;
    for (int i = 1; i < n; ++i)
        if (mot.mesEntrees[i].maLongueurEnregistrement != 0 &&
            debutCellules + 4 * (nbCellules + 1) + 4 <= EntreeDicoUsager::kTailleEnregistrement)
            ++nbCellules;
    principale.maLongueurEnregistrement = std::min<std::uint32_t>(principale.maLongueurEnregistrement + 4 * nbCellules,
                                                                  EntreeDicoUsager::kTailleEnregistrement);
    for (int i = 0; i < n; ++i) {
        EntreeDicoUsager& e = mot.mesEntrees[i];
        if (e.maLongueurEnregistrement == 0) continue;
        e.monNoEnregistrement = monTasEnregistrements->Alloue(static_cast<int>(e.maLongueurEnregistrement));
        const char* texte = mot.DonneForme(e.monChampTexte);
        if (e.mStockeTexte && texte != nullptr)
            chaines[i] = monTasChaines->AlloueEtCopie(texte, std::max(0, e.maLongueurTexte), true, 0);
    }
    // The main record's cells after its engine attribute cells.
    std::uint32_t position = debutCellules;
    for (int i = n - 1; i >= 1 && position < debutCellules + 4 * nbCellules; --i) {
        const EntreeDicoUsager& e = mot.mesEntrees[i];
        if (e.maLongueurEnregistrement == 0) continue;
        principale.monEnregistrement[position] = e.monCode;
        Ecris24Bits(principale.monEnregistrement + position + 1, e.monNoEnregistrement);
        position += 4;
    }
    if (position + 4 <= EntreeDicoUsager::kTailleEnregistrement) {
        if (chaines[0] > 0) {
            principale.monEnregistrement[position] = kCelluleGraphie;
            Ecris24Bits(principale.monEnregistrement + position + 1, chaines[0]);
        } else {
            principale.monEnregistrement[position] = kCelluleFin;
        }
    }
    for (int i = 1; i < n; ++i) {
        EntreeDicoUsager& e = mot.mesEntrees[i];
        Ecris32(e.monEnregistrement, e.monDescripteur);
        Ecris32(e.monEnregistrement + 4, static_cast<uint32_t>(principale.monNoEnregistrement));
        Ecris32(e.monEnregistrement + 8, static_cast<uint32_t>(chaines[i]));
    }
    Ecris32(monEntete + 4, Lis32(monEntete, 4) + 1);
    for (int i = n - 1; i >= 0; --i) {
        EntreeDicoUsager& e = mot.mesEntrees[i];
        if (e.maLongueurEnregistrement == 0) continue;
        if (e.mInsereCle)
            monTrie->AjouteMot(reinterpret_cast<const unsigned char*>(e.maCle), static_cast<int>(e.maLongueurCle),
                               e.monNoEnregistrement, i == 0 ? 0 : 1);
        std::memcpy(monTasEnregistrements->DonneAdresse(e.monNoEnregistrement), e.monEnregistrement,
                    std::min<std::size_t>(e.maLongueurEnregistrement, EntreeDicoUsager::kTailleEnregistrement));
    }
    return true;
}

// ---- Between processes

bool DicoUsagerDisque::EstModifiable()
{
    VerrouRedacteur verrou(monVerrou);
    if (!monFichier || !monFichier->EstOuvert()) return true;
    if (!monFichier->EstModifiable()) return false;
    if (!monFichier->DonneVerrouillageVoulu() || monFichier->EstVerrouille()) return true;
    return monFichier->Verrouille();
}

void DicoUsagerDisque::LibereVerrou()
{
    VerrouRedacteur verrou(monVerrou);
    if (monFichier && monFichier->EstVerrouille()) monFichier->Deverrouille();
}

bool DicoUsagerDisque::RechargeSiModifie()
{
    AlerteApresVerrou alerte(*this);
    VerrouRedacteur verrou(monVerrou);
    if (!estOuvert || !monFichier || monFichier->EstVerrouille()) return false;
    double date = Fichier(monDossier, monNom.c_str()).DonneDateModification();
    if (date == maDateModification) return false;
    maDateModification = date;
    try {
        Rouvre();
    } catch (...) {
        gNoErr = 0;
        gNoSousErr = 0;
        estValide = false;
        return false;
    }
    return true;
}

// ---- Accessors

const unsigned char* DicoUsagerDisque::DonneEntreeDicoUsager(int n) const
{
    if (!estOuvert || !monTasEnregistrements || n <= 0 || n >= monTasEnregistrements->DonneTailleImage()) {
        return nullptr;
    }
    return monTasEnregistrements->DonneAdresse(n);
}

const char* DicoUsagerDisque::DonneChaineDicoUsager(int n) const
{
    if (!estOuvert || !monTasChaines || n <= 0 || n >= monTasChaines->DonneTailleImage()) return nullptr;
    const unsigned char* debut = monTasChaines->DonneAdresse(n);
    size_t reste = static_cast<size_t>(monTasChaines->DonneTailleImage() - n);
    if (std::memchr(debut, 0, reste) == nullptr) return nullptr;
    return reinterpret_cast<const char*>(debut);
}
