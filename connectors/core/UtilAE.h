#pragma once
// The event toolkit: makers of typed descriptors and object specifiers,
// readers that coerce, sending with a reply from any thread, the ready-made
// requests of the standard suites and the readers of a request's
// parameters. Failures are thrown as the error number (OSErr); a reader
// that cannot coerce throws kErrCoercionLecteur. The wrappers said to
// answer false, 0 or an empty value catch every failure.

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/text/UniChaine.h"
#include "connectors/core/StAEDescriptor.h"
#include "connectors/core/StAppleEvent.h"
#include "platform/sys/Processus.h"

using ProcessSerialNumber = plat::ProcessSerialNumber;

// The creator signature of a process; '????' when it cannot be had.
plat::OSType DonneSignatureProcessus(const ProcessSerialNumber& psn);

class UtilAE {
public:
    // The time-out of every event sent, in ticks (1/60 s).
    static inline int32_t sDelaiMaxAE = 400;
    static constexpr OSErr kErrCoercionLecteur = -10001;
    static constexpr OSErr kErrIndexIllegal = -1719;
    static constexpr OSErr kErrMauvaisType = -1703;

    // ---- Descriptors and events
    static void DupliqueDesc(const AEDesc& de, AEDesc& vers);
    static void CreeListe(AEDescList& liste);
    // Puts `desc` at `index` (1-based; 0 appends).
    static void MetsDescDansListe(AEDescList& liste, const AEDesc& desc, long index);
    static void DonneNiemeDesc(const AEDescList& liste, long n, AEDesc& sortie, DescType type);
    static long CompteElements(const AEDescList& liste);
    // The sender ('addr' as 'psn '); on failure psn is (0, 2), this
    // process, and the error is thrown.
    static void DonneAdresseExpediteur(const AppleEvent& evenement, ProcessSerialNumber& psn);

    // ---- Makers
    static void CreeAdresseSignature(plat::OSType signature, AEDesc& desc);
    static void CreeAdresseClient(const ProcessSerialNumber& psn, AEDesc& desc);
    static void CreeDescEnum(plat::OSType valeur, AEDesc& desc);
    static void CreeDescType(plat::OSType valeur, AEDesc& desc);
    static void CreeDescNul(AEDesc& desc);
    static void CreeDescBooleen(bool valeur, AEDesc& desc);
    static void CreeDescIndex(long index, AEDesc& desc);
    static void CreeDescTexte(const char* texte, AEDesc& desc);
    static void CreeDescUniTexte(const UniChaine& texte, AEDesc& desc);

    // ---- Object specifiers
    static void CreeSpecPropriete(plat::OSType propriete, const AEDesc& conteneur, AEDesc& spec);
    static void CreeSpecNom(plat::OSType classe, const char* nom, const AEDesc& conteneur, AEDesc& spec);
    static void CreeSpecNom(plat::OSType classe, const AEDesc& nom, const AEDesc& conteneur, AEDesc& spec);
    static void CreeSpecNomSansConteneur(plat::OSType classe, const char* nom, AEDesc& spec);
    static void CreeSpecIndex(long index, plat::OSType classe, const AEDesc& conteneur, AEDesc& spec);
    static void CreeSpecAbsolu(plat::OSType ordinal, plat::OSType classe, const AEDesc& conteneur, AEDesc& spec);
    // Elements [debut, fin] of class `classeBornes` in `conteneur`, as a
    // range object of class `classe` (characters of a text: 'cha ', 'ctxt').
    static void CreeSpecIntervalle(long debut, long fin, plat::OSType classeBornes, const AEDesc& conteneur,
                                   plat::OSType classe, AEDesc& spec);
    // The same range, its bounds given in the current container ('ccnt').
    static void CreeSpecIntervalleCourant(long debut, long fin, plat::OSType classeBornes, const AEDesc& conteneur,
                                          plat::OSType classe, AEDesc& spec);
    static void CreeSpecFenetreDevant(AEDesc& spec);
    static void CreeSpecDocumentDevant(AEDesc& spec);

    // ---- Readers
    // The data coerced to `type`, at most `taille` bytes into `tampon`;
    // answers the size of the whole data.
    static size_t LisDonneesDesc(const AEDesc& desc, DescType type, void* tampon, size_t taille);
    static int32_t LisEntierDesc(const AEDesc& desc);
    static int16_t LisCourtDesc(const AEDesc& desc);
    static plat::OSType LisTypeDesc(const AEDesc& desc);
    static ProcessSerialNumber LisPSNDesc(const AEDesc& desc);
    // The version record (up to 518 bytes); answers its size.
    static size_t LisVersionDesc(const AEDesc& desc, void* tampon, size_t taille);
    static bool LisBooleenDesc(const AEDesc& desc);
    static void LisTexteDesc(const AEDesc& desc, char* tampon, size_t taille);
    static void LisUniChaineDesc(const AEDesc& desc, UniChaine& texte);
    static void LisUniChaineDescOuVide(const AEDesc& desc, UniChaine& texte);
    // UTF-8; empty for 'null', for the placeholder and on any error.
    static void LisChaineDesc(const AEDesc& desc, std::string& chaine, const char* remplacant);
    // A parameter of an event or a record into `desc`, coerced to `type`.
    // From 'aevt' and 'reco' the failure is answered, not thrown; 'null'
    // gives nothing; another type is coerced to a record first (its failure
    // thrown), then a missing parameter is answered and other failures
    // thrown.
    static OSErr LisParametre(const AEDesc& evenement, AEKeyword motCle, DescType type, AEDesc& desc);
    static void LisParametreOptionnel(const AEDesc& evenement, AEKeyword motCle, DescType type, StAEDescriptor& desc);
    static void LisParametreObligatoire(const AEDesc& evenement, AEKeyword motCle, DescType type, StAEDescriptor& desc);
    static plat::OSType DonneFormeSpec(const AEDesc& spec);
    static plat::OSType DonneClasseSpec(const AEDesc& spec);
    static void DonneCleSpec(const AEDesc& spec, AEDesc& cle);
    static bool DonneConteneurSpec(AEDesc& spec);
    static void DonneBornesIntervalle(const AEDesc& spec, AEDesc& debut, AEDesc& fin);
    static bool ListeContientEnum(const AEDescList& liste, plat::OSType valeur);

    // ---- Sending
    // Sends `evenement` waiting for its reply (send mode 19) at most `delai`
    // ticks; a thread other than the main one gets its reply channel
    // ('repp'). Answers the error.
    static OSErr EnvoieSurFil(const AppleEvent& evenement, AppleEvent& reponse, long delai);

    // ---- Ready-made requests (cible: an address; objet: a specifier)
    // The object's data itself, coerced to the type.
    static void DonneDonnees(const AEDesc& cible, const AEDesc& objet, AEDesc& sortie, DescType type);
    static void DonnePropriete(const AEDesc& cible, const AEDesc& objet, AEDesc& sortie, plat::OSType propriete,
                               DescType type);
    static bool DonneProprieteOuFaux(const AEDesc& cible, const AEDesc& objet, AEDesc& sortie, DescType type);
    static void DonneProprieteDeProp(const AEDesc& cible, const AEDesc& objet, AEDesc& sortie, plat::OSType prop1,
                                     plat::OSType prop2, DescType type);
    static void DonneObjetParNom(const AEDesc& cible, plat::OSType classe, const char* nom, const AEDesc& conteneur,
                                 AEDesc& sortie, DescType type);
    static void DonneObjetParIndex(const AEDesc& cible, plat::OSType classe, long index, const AEDesc& conteneur,
                                   AEDesc& sortie, DescType type);
    static void DonneTexteEntier(const AEDesc& cible, const AEDesc& objet, AEDesc& sortie, DescType type, bool unicode);
    static bool DonneTexte(const AEDesc& cible, const AEDesc& objet, AEDesc& sortie, bool unicode);
    static bool DonneTexte(const AEDesc& cible, const AEDesc& objet, char* tampon, size_t taille);
    static bool DonneTexte(const AEDesc& cible, const AEDesc& objet, UniChaine& texte);
    static bool DonneTexteIntervalle(const AEDesc& cible, const AEDesc& objet, long debut, long fin, UniChaine& texte);
    static void MetsPropriete(const AEDesc& cible, const AEDesc& objet, const AEDesc& donnees, plat::OSType propriete);
    static void MetsProprieteEtLisReponse(const AEDesc& cible, const AEDesc& objet, const AEDesc& donnees,
                                          plat::OSType propriete, AEDesc& sortie, DescType type);
    static void MetsProprieteEtLisReponse(const AEDesc& cible, const AEDesc& objet, const AEDesc& donnees,
                                          plat::OSType prop1, plat::OSType prop2, AEDesc& sortie, DescType type);
    static void MetsTexteIntervalle(const AEDesc& cible, const AEDesc& objet, long debut, long fin,
                                    const UniChaine& texte);
    static void MetsTexteIntervalle(const AEDesc& cible, const AEDesc& objet, long debut, long fin, const char* texte);
    static void RemplaceSelection(const UniChaine& texte, const AEDesc& cible);
    static void MetsSelectionTexte(const char* texte, const AEDesc& cible, const AEDesc& objet);
    static void VideSelection(const AEDesc& cible);
    static void SelectionneIntervalle(const AEDesc& cible, const AEDesc& objet, long debut, long fin);
    static void SelectionneObjet(const AEDesc& cible, const AEDesc& conteneur, long debut, long fin,
                                 plat::OSType classeBornes, plat::OSType classe);
    static void RendsVisibleSelection(const AEDesc& cible);
    static void ExecuteScript(const AEDesc& cible, const char* texte);
    static long CompteObjets(const AEDesc& cible, plat::OSType classe, const AEDesc& conteneur);
    static long CompteCaracteres(const AEDesc& cible, const AEDesc& objet);
    static bool ObjetExiste(const AEDesc& cible, const AEDesc& objet);
    static bool EnvoieEvenementSimple(const AEDesc& cible, const AEDesc& direct, AEEventID id, AEEventClass classe);
    static long DonneDebutSelection(const AEDesc& cible, const AEDesc& objet);
    static long DonneSelection(const AEDesc& cible, const AEDesc& objet, long& longueur);
    static long DonneLongueur(const AEDesc& cible, const AEDesc& objet);
    static long DonneIndexObjet(const AEDesc& cible, const AEDesc& objet);
    static void DonneNomObjet(const AEDesc& cible, const AEDesc& objet, char* tampon, size_t taille);
    static long DonneIndexParNom(const AEDesc& cible, const char* nom, plat::OSType classe);
    static bool AUneNote(const AEDesc& cible, const AEDesc& objet);
    static bool EstExposant(const AEDesc& cible, const AEDesc& objet, long debut, long fin);
    // The version as text (the record's short version string) into a
    // buffer; empty on error.
    static void DonneVersionApplication(const AEDesc& cible, char* tampon, size_t taille);
    // The first four bytes of the version record, packed from the high
    // byte down; 0 on error.
    static uint32_t DonneVersionApplication(const AEDesc& cible);

    // ---- Parameters of a request
    static long LisVersionRequete(const AppleEvent& evenement);
    static bool LisTexteParametre(const AppleEvent& evenement, char* tampon, size_t taille, AEKeyword motCle);
    static bool LisTitre(const AppleEvent& evenement, char* tampon, size_t taille);
    static bool LisMot(const AppleEvent& evenement, char* tampon, size_t taille);
    static plat::OSType LisOuvrage(const AppleEvent& evenement);
    static void LisListeDirecte(const AppleEvent& evenement, AEDescList& liste);
    static void LisDirectType(const AppleEvent& evenement, DescType type, AEDesc& sortie);
    static void LisTexteur(const AppleEvent& evenement, ProcessSerialNumber& psn);

    // ---- Requests to a process by serial number
    // Asks the process to load the scripting additions ('ascr'/'gdut');
    // answers the error.
    static OSErr ChargeAdditions(const ProcessSerialNumber& psn);
    // Asks the connector's addition in the process to start its service;
    // answers the reply's 'errn', 0 when it has none, or the failure met.
    static OSErr DemarreService(const ProcessSerialNumber& psn, AppleEvent& reponse);
};
