#pragma once
// The word and node operations that the rule conditions read, and the node
// tests of their own here.
//
// The rule conditions name these operations as their writers saw them; each
// has one name in the code. Under their names here (condition name: code
// name; "=" where the code keeps the same name):
//
// Word (Mot::): AAutreLectureDeCategorie: ExisteAutreLectureDeCategorie;
// AAutreLectureLexie: ExisteLectureDeLexie (the reading itself counts);
// AccepteAuxiliaireSelonTraits: EstParticipeAccordable; AccepteGenreNombre:
// DonneInfoMorpho2; ADrapeauLexieVerbe: EstVerbeLexieA; AFanionEntree0 =;
// AFanionSecondaire4 =; AIndicateur33a36: AIndicateurs33A36;
// AIndicateurLexie2: DonneOctetLexie2() != 0; AIndicateurs =;
// AIndicateursOctet =; ATrait337_338_339Ou345: ATrait337A339Ou345; ATrait =;
// ATraitSemantique =; AValeur347: AdmetElision; ChercheAutreLecture =;
// ChercheAutreLectureRelative =; ChercheMotPrecedent =; ChercheMotSuivant =;
// CherchePremierMot =; CommenceParLettreSpeciale: CommenceParVoyelle(nullptr);
// CommenceParMajuscule: FormeCommenceParMajuscule; CommenceParMinuscule:
// FormeCommenceParMinuscule; CommenceParMinusculeAdmise:
// CommenceParMinusculeEnTete; DonneCategorie =; DonneChaineLexie:
// DonneFormeLexie; DonneCode117 =; DonneCode459 =; DonneEtat208 =;
// DonneEtat: DonneNiveau; DonneGenre =; DonneLongueur =; DonneModes =;
// DonneNoLexie =; DonneNombre =; DonneNombreMorphologique: DonneNombreOctet;
// DonneNumero: DonneNoLexieMemorise; DonnePoidsTrait: OctetTraitMot
// (engine/predicates/mots/PredicatsComposites.h); DonneValeurAccord:
// DonnePersonnesLexie; DonneValeurNumerique: DonneValeurNombre;
// DonneValeurTrait =; EstCategorie108Ou146a150: EstCategorie108Ou146A150;
// EstCategorie =; EstEnDebutDePhrase: SuitDebutOuMarque; EstEnFinDePhrase =;
// EstEnumere1: ANiveau1; EstEnumere529: ANiveau1A4; EstEnumere530:
// ANiveau1A5; EstForme =; EstLexie249_882_250 =; EstLexie365_1167_366 =;
// EstLexie =; EstMarque275: EstExclueDesVerifications; EstMarque277 =;
// EstMarque278 =; EstMarque295 =; EstMarque303: EstOuvrant; EstMarque315 =;
// EstMemeLexie: MemeLexieHorsListeC; EstNombreA5Chiffres:
// EstNombreDeLongueur5; EstNombreDe2Ou4Caracteres: EstNombreDeLongueur4Ou2;
// EstNombreDeNChiffres: EstNombreDeLongueur; EstNombreNonUnitaire:
// EstNombreEcrit; EstParticipeAvecForme465: EstParticipeFinaleConsonne;
// EstVerbe =; EstVerbeConjugue: EstVerbeFini; EtatEgal3: ANiveau3;
// EtatEgal5: ANiveau5; FinitLaPhrase =; LexieContientCaractere:
// FormeLexieContient; LexieContientEspace: FormeLexieContientEspace;
// LexieContientTiret: FormeLexieContientTrait; LexieDrapeau341 =;
// LexieDrapeau342 =; LexieFinitParMent: FinitParMent;
// MotSourceATrait105a112Ou58: MotAssocieATrait105A112Ou58;
// TraitContientLexieDe = (other word first, then the trait);
// UnSensATraitSemantique: ATraitSemantiqueQualifie(code, 0).
//
// Coordination (Coordonnant::): AElementAvantPremierCoordonne:
// ADependantPartageAGaucheOuRestreint; AFilsApresDernierCoordonne:
// ADependantPartageADroite; AFilsAvantPremierCoordonne:
// ADependantPartageAGauche; AFilsHorsCoordonnes:
// ADependantHorsCoordonnesSansRestriction; DonneFilsDeFonctionEtMarque:
// DonneFilsDeFonctionAvantCoordonnes; DernierCoordonneAMarques,
// DonneDernierCoordonne, DonnePremierCoordonne, DonneFilsDeFonction,
// PremierCoordonneSatisfait, TousCoordonnesSatisfont, UnCoordonneSatisfait =.
//
// Node (SArbre::): AAutreLecture =; AAutreLectureMemeEtendue =;
// AAutreLectureMemeEtendueAvec: AAutreLectureAvecMotMemeEtendue;
// AAutreLectureRelativeMemeEtendue =; AAutreLectureRelativeMemeFin =;
// ACooccurrence =; ACoordinationDeType32: ADrapeauCoordination5;
// ADrapeauCoordination40: ADrapeauCoordination6; ADrapeauxCooccurrence:
// ADrapeauCoocs; ADrapeauxCooccurrence2: ASorteCoocs; AIndicateur156:
// AIndicateur34; AIndicateur157: AIndicateur35; AIndicateur158:
// AIndicateur36; AIndicateurs155: EstHorsAnalyse; AMarques: AMarqueAuDebut;
// BordDroitSatisfait: BordDroitSatisfaitAvec; BordDroitSatisfaitAvecFonction:
// BordDroitSatisfaitCode; BordDroitSatisfaitAvecOption:
// BordDroitSatisfaitAvecNoeudEtCode (the bool as the byte);
// BordDroitSatisfaitNoeud: BordDroitSatisfait; BordGaucheSatisfait =;
// BordGaucheSatisfaitAvec: BordGaucheSatisfaitAvecNoeudEtCode;
// BordGaucheSatisfaitAvecAutre: BordGaucheSatisfaitAvecNoeud;
// BordGaucheSatisfaitAvecFonction: BordGaucheSatisfaitCode;
// ChaqueCoordonneSatisfait: NoeudSatisfait; ChaqueCoordonneSatisfaitAvec:
// NoeudSatisfaitAvec; ChercheBordDroit: ChercheBordDroitSatisfaisant;
// ChercheDescendantDeFonction =; ChercheDescendantDroitDeFonction =;
// ChercheFilsDroitSatisfaisant: ChercheADroite; ChercheFilsFinalMarque10:
// DonneFilsDroitSatisfaisant; ChercheLectureAuDebut =; ChercheMotPrecedent =;
// ChercheMotPrecedentRelatif =; ChercheMotProcheSuivant =; ChercheMotSuivant
// =; ChercheMotSuivantAvec: ChercheMotSuivantRelatif;
// ChercheNoeudPrecedentProche =; CommenceParVirgule =; CompteMots:
// NonAnalyseDansSousArbreBis; CompteMotsADroite =; CompteMotsApresFils:
// CompteMotsApres; CompteMotsAvant: CompteJetonsAvant; DernierFilsDeFonction:
// DonneDernierFilsDroitSiFonction; DernierMotEstCategorie =;
// DernierNoeudSatisfait =; DernierNoeudSatisfaitAvec =; DonneAuxiliaire =;
// DonneCodeNoyau =; DonneDebutNoyau =; DonneDernierNoeud =;
// DonneDescendantDeFonction: ChercheDescendantDeFonctionB;
// DonneFilsDeFonction =; DonneFilsDeFonctionEtDrapeaux:
// DonneFilsDeFonctionEtMarques; DonneFilsDroitDeFonction =;
// DonneFilsDroitDeFonctionEtMarques =; DonneFilsDroitDepuisNoeudVerbal:
// DonneFilsApresVerbe; DonneFilsGaucheDeFonction =;
// DonneFilsGaucheDeFonctionEtDeuxMarques: DonneFilsGaucheDeFonctionEtDrapeaux;
// DonneFilsGaucheDeFonctionEtMarques =; DonneFilsInitialSatisfaisant:
// DonneFilsGaucheSatisfaisant; DonneFilsMarqueDeFonction:
// DonneFilsDeFonctionMarque; DonneFilsParmi =; DonneFinNoyau =; DonneGenre
// =; DonneGenreLexical: DonneGenreOctet; DonneIntroducteur =;
// DonneLongueurMot =; DonneModes =; DonneModesVerbe =; DonneNoeudVerbal =;
// DonneNombre =; DonneNombreForme: DonneNombreOctet; DonneNombreMotsNoyaux:
// NonAnalyseDansSousArbreBis; DonnePersonnes =; DonnePremierFilsDrapeau100:
// DonneFilsSansEtendue; DonnePremierNoeud =; DonneTempsRelatif: DonneTemps;
// DonneValeurNumerale: DonneValeurNombre; EstCardinal =; EstCoordination =;
// EstCoordinationDeType1, 4, 8, 16: EstCoordinationDeSorte1, 4, 8, 16;
// EstCoordinationPartageeEnTete: EstPremierElement; EstEnDebutDePhrase =;
// EstEnFinDePhrase =; EstEntreVirgules: EstDetache;
// EstEntreVirgulesOuApresFrontiere: EstDetacheOuEnDebut; EstGenreVariable =;
// EstImmediatementAvant =; EstNombreVariable =; EstOrdinal =;
// EstPositionneSurDernierCoordonne: EstDernierElement;
// EstPositionneSurPremierCoordonne: EstPremierElement; EstVerbe =;
// FilsALien01Ou20: EstFilsMarqueOuCooc; FilsEstMarque: EstFilsMarque;
// FinitLaPhrase =; FinitParNoyauHorsMarques: FilsDroitsTousMarques;
// FinitParNoyauHorsMarques20: FilsDroitsTousAdmis; FinitParVirgule =;
// FonctionsFilsParmi, FonctionsFilsDroitsParmi, FonctionsFilsGauchesParmi =
// (the codes as a typed list, its count taken from it);
// IntroducteurEstDeCategorie =; IntroducteurEstLexie =; MarquesCompatibles:
// EstCompatibleAvecMarques; ModifieIndicateursMotNoyau: MetsIndicateurs;
// MotNoyauDonneEtat208 =; NoyauAIndicateurLexie2: DonneOctetLexie2() != 0;
// Precede = (static, two nodes); PremierFilsGaucheSatisfaisant:
// DonneFilsGaucheSatisfaisantCode; PremierFilsSatisfait:
// DonneFilsSatisfaisant; PremierMotEstCategorie =;
// PremierNoeudDuDernierFilsDroitSatisfait: PremierNoeudDuFilsDroitSatisfait;
// PremierNoeudSatisfait =; PremierNoeudSatisfaitAvec =;
// SansComplementsHorsDeterminants: FilsGauchesAdmisSelonBis; SansFils:
// SansFilsSignificatif; SansFilsDroits: SansFilsDroit; SansFilsGauches:
// SansFilsGauche; SansFilsHorsDeterminantsEtPauses: FilsGauchesAdmisSelon;
// SansMarques18F00000 = (engine/parse/RequetesNoeud.h);
// TransmetMarquesSiCompatibles: TransmetMarquesSiCompatible (always true);
// UnDescendantDroitSatisfait: UnFilsDroitSatisfaitDansSousArbre;
// UnDescendantDroitSatisfaitAvecFonction: UnFilsDroitSatisfaitCodeDansSousArbre;
// UnDescendantSatisfait: UnFilsSatisfaitDansSousArbre;
// UnDescendantSatisfaitAvec: UnFilsSatisfaitAvecDansSousArbre (the other
// node as the value); UnDescendantSatisfaitAvecFonction:
// UnFilsSatisfaitAvecCodeDansSousArbre; UnFilsDroitSatisfait =;
// UnFilsDroitSatisfaitAvec: UnFilsDroitSatisfaitAvecCode;
// UnFilsDroitSatisfaitAvecFonction: UnFilsDroitSatisfaitCode;
// UnFilsDroitSatisfaitRecursif: UnFilsDroitSatisfaitAvecCodeDansSousArbre;
// UnFilsGaucheSatisfait =; UnFilsGaucheSatisfaitAvec:
// UnFilsGaucheSatisfaitAvecCode; UnFilsGaucheSatisfaitAvecFonction:
// UnFilsGaucheSatisfaitCode; UnFilsGaucheSatisfaitRecursif:
// UnFilsGaucheSatisfaitAvecCodeDansSousArbre; UnFilsSatisfait =;
// UnFilsSatisfaitAvec =; UnFilsSatisfaitAvecArgumentEtFonction and
// UnFilsSatisfaitAvecFonction: UnFilsSatisfaitAvecCode;
// UnFilsSatisfaitRecursif: UnFilsSatisfaitAvecCodeDansSousArbre.
//
// Other names: NoyauPasseTest364: SArbre::AMajusculeSignificative;
// SauveEtatCandidat and RestaureEtatCandidat: SauveCandidat and
// RestaureCandidat (engine/parse/CandidatArbre.h); SontMarquesIncompatibles
// = (engine/parse/ServicesArbreParse.h); DonneAnalyseurCourant and
// Analyseur =; EstCardinalNonChiffreSans1137, EstCardinalNonChiffreNonUn and
// NoyauEstCardinalHorsLexie1137NonUn = (PredicatsCardinaux.h);
// TableClassesDeCategories: the table of engine/words/ClassesCategories;
// EstVerbeParticipeAdmis and FonctionAdmiseParNoeud = (AdmissionsPhrase.h:
// the participle admission of the sentence-level rules answers through an
// installed test). Not given yet: SArbre::ValideCooccurrences (the
// validation of a node's cooccurrence candidates for a function), whose
// body is not known here.

class SArbre;

// Another reading of the head word over the same span carries the lexeme
// mark of its dictionary entry (Mot::ADrapeauLexie).
bool NoyauAAutreLecture297(SArbre* noeud);
