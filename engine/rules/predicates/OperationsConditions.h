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
// Word flags: EstMarqueB (elided or euphonic form): AEtatBit2; EstMarqueE
// (typed with a hyphen): AEtatInitialBit4; ADrapeauLexical4, flag F (the
// hyphen to write, which the numeral pass compares with the typed one):
// AEtatBit4, ActiveMarqueF and EffaceMarqueF: MetsEtatBit4(true / false).
// Mot::AMarqueB4 is another bit (the hyphen the correction writes before
// the word) and Mot::EstMarqueF another flag (the display's comparison of
// a reading's form with the text). EstVerbeMarque: EstVerbeLexieA;
// DonneOctetMot: DonnePoids; DonneFrequence: DonneClasseLexie.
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
// ADrapeauCoordination40: ADrapeauCoordination6; AMarqueNoeud400:
// ADeterminant (bit 10 of the category word); ADrapeauxCooccurrence:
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
//
// The last conditions and attachment predicates name further operations;
// under their names (same notation):
//
// Word (Mot::): ADrapeauLexie0, ADrapeauLexie1, ADrapeauLexie2:
// DonneOctetLexie0, 1, 2() != 0 (NoyauPasseTestLexical: the same on the head
// word); ChercheLectureSatisfaisant = (the reading itself counts);
// ChercheMotSuivantLointain: ChercheMotApres; EstAdverbeEnMent: FinitParMent;
// EstCategorie71Ou100DeLongueur: EstNombreDeLongueur; EstNiveau3: ANiveau3;
// EstNiveau5: ANiveau5; EstNombreAutreQueUn: EstNombreEcrit;
// EstNombreDe4Ou2Caracteres: EstNombreDeLongueur4Ou2; EstParticipeConvenant:
// EstParticipeFinaleConsonne; FormeCanoniqueContient: FormeLexieContient;
// FormeCanoniqueContientEspace: FormeLexieContientEspace; EstMarqueG = (no
// reading carries flag G).
//
// Coordination (Coordonnant::): ADependantPartageADroite,
// ADependantPartageAGauche =; APlusDeDeuxConjoints: DonneNbCoordonnes() > 2;
// EstDernierConjointEvalue: EstCoordination() && EstDernierElement() (a
// plain node's EstDernierElement is true, this test false);
// TousLesCoordonnesSatisfont: TousCoordonnesSatisfontAvec (each conjunct
// with the other node).
//
// Node (SArbre::): AccepteCooccurrenceDuNoyau = (the entry question of a
// cooccurrence search); AFilsFinalDeFonctionEtCategorie:
// AFilsDroitDeFonctionEtCategorie (the trailing right entries, 0x1000);
// ALectureEnglobante: AMotEnglobant; AppelleConditionRegle: AppelleCondition;
// BordDroitNonMarqueSatisfaitAvec, BordDroitSatisfaitAvec,
// BordDroitSatisfaitAvecNoeud =; BordDroitSatisfaitSelonFonction:
// BordDroitSatisfaitCode; CategoriesFilsDroitsParmiV = (a typed list);
// CategoriesFilsGauchesParmiV: CategoriesFilsGauchesVerbeParmiV (the verbal
// test, up to the auxiliary); CategoriesFilsGauchesTousParmiV:
// CategoriesFilsGauchesParmiV; ChaineGaucheSatisfait: BordGaucheSatisfait;
// ChaineGaucheSatisfaitAvecNoeud: BordGaucheSatisfaitAvecNoeud;
// ChaineGaucheSatisfaitSelonFonction: BordGaucheSatisfaitCode (with a node:
// BordGaucheSatisfaitAvecNoeudEtCode); ChercheDependantDroitFinalDeFonction:
// ChercheDescendantDroitDeFonction; ChercheDescendantDroit: ChercheADroite;
// ChercheMotPrecedentAvec = (the predicate given the other node, where
// ChercheMotPrecedentRelatif gives a word); ChercheNoeudDeRattachement =;
// ChercheSurBordDroit: ChercheBordDroitSatisfaisant;
// CompteFilsDroitsDeFonction: NombreFilsDroitsDeFonctionEgal;
// CompteMotsDroits: CompteMotsADroite; ConstruitNoeudDeCooc:
// AttacheParCooccurrenceSelonRegle; DernierDependantDeFonction:
// DonneDernierFilsDroitSiFonction; DonneFilsDeFonctionEtMarques,
// DonneFilsGaucheSatisfaisant =; DonneFilsDroitDrapeau2 =;
// DonneFilsInitialSatisfaisantSelonFonction: DonneFilsGaucheSatisfaisantCode
// (the leading left entries, 0x800); DonneFilsSatisfaisantSelonFonction:
// DonneFilsSatisfaisantCode; DonneFonctionPremierDependant =;
// DonneNiemeFilsGauche: DonneFilsGaucheDeRang; DonneTempsVerbe: DonneTemps;
// EstCoordinationDrapeau20: ADrapeauCoordination5; EstCoordinationSorte1:
// EstCoordinationDeSorte1; EstParticipePasseSeul =; EvalueConditionRegle:
// VerifieConditionRegle; IntersecteCooccurrences: ChercheCooccurrenceAvec;
// NAQueDesDependantsDroitsMarques: FilsDroitsTousAdmis (marked, 0x20 or
// function 294); NAQueDesFilsGauchesDeterminants =; NoyauAIndicateur34:
// AIndicateur34; NoyauAIndicateur35: AIndicateur35; NoyauEstMarqueG =;
// Satisfait, SatisfaitAvec =; SatisfaitAvecArguments: SatisfaitAvec;
// UnDescendantDroitSatisfaitSelonFonction:
// UnFilsDroitSatisfaitCodeDansSousArbre; UnFilsDroitSatisfaitSelonFonction:
// UnFilsDroitSatisfaitAvecCode; UnFilsGaucheSatisfaitSelonFonction:
// UnFilsGaucheSatisfaitAvecCode.
//
// Free node tests: AAutreLectureMarquee, DonneCodeSemantique,
// PremierElementSatisfaitAvecFonction, PremierFilsDroitCommencePar,
// RelationCoocOuverte = (below); AppliqueRegleCooc: EssaieCooccurrences
// (engine/parse/AnalyseurCoocs.h); DonneNombreDeMotsAvant:
// SArbre::CompteJetonsAvant; EstIncisePonctueeOuFrontiere:
// SArbre::EstDetacheOuEnDebut; NoyauEstLexie110Ou185 =
// (engine/parse/RequetesNoeud.h); NoyauVerbalCommenceLeNoeud:
// SArbre::CommenceParSonVerbe; EstIleOuRegionPlurielle,
// EstNomDeRegionMasculin, NoyauEstLocaliteOuIleSinguliere =
// (engine/predicates/NoeudsPositionsEtRelations.h).
//
// Candidate and pair (Analyseur::, the fields of EtatCandidat,
// engine/parse/CandidatArbre.h): maCategorieCandidat: categorie;
// monPoidsCandidat: facteurPoids; mesMarquesCandidat: marquesAAjouter;
// mesMarquesRetireesCandidat: marquesARetirer;
// mesMarquesSecondairesCandidat: marquesEtatAAjouter;
// mesMarquesSecondairesRetireesCandidat: marquesEtatARetirer;
// mesIndicateursCandidat: drapeauxAnalyseur (copied to the node built:
// SArbre::DonneIndicateursNoeud); mesIndicateursRegle: indicateursRegle;
// mesRelationsCoocPaire: DonneSortesSatisfaites(0) and its indicated copy
// DonneSortesSatisfaites(1); mesIndicateursPhrase: DonneDrapeauPhrase();
// monIndicateurPaire: monOctetPaire (set after a rule whose candidate gave
// the new entry its mark).
//
// Lexicon: DonneFonctionRelationCooc: DonneFonctionDeRelation
// (engine/lexicon/CoocNoeud.h); SCoocs::Intersecte: SCoocs::Rattache.
// Settings: Prefs: the analyser's copy of the settings of the sentence,
// DonneReglagesPredicats() (region and habilete in auteur, genreJe in
// pronoms).

// Tests, weighing steps and candidate helpers the later conditions name (name:
// code name, by the header or table that declares it; "~" where the code's test
// differs in a point given after it). Frame
// (engine/rules/frame/CadreConditions.h): AjouteMarque4SiIndicateurPhrase8:
// AjouteMarqueSecondaire4SiDrapeauPhrase8; PropageMarqueGenreDeterminant:
// RetireMarque0x2000000SiGenreAccorde; FixeCategorieVerbe:
// AjouteMarque0x8000EtCategorieVerbe; PondereSelonRelations10Et40:
// PondereSelonCooccurrencesPaire. Admissions (engine/rules/admissions/):
// BordDroitAccepteComplementIntroduit: DescendantDroitAccepteAutre.
// AccordSujetVerbe.h: Pronom113AdmisSelonNombre:
// NoyauEstLexie250Ou366OuPersonne4; DependantAdmisSelonNombre:
// SujetCompatibleAvecApostrophe. PonderationsCommunes.h:
// VerifieEpitheteDeLexie469: PondereSiClasse632NonFeminin; AccordeDeterminants
// ~ PondereDeterminantsDiscordants (a cardinal determiner against a singular
// one: NoyauEstCardinalHorsLexie1137NonUn; the trait-1072 exception:
// NoyauATrait1072EtValeur218Egale32); AccepteSujetApresComplement137:
// VerifieApposition137Semantique1641; AFils106HorsNombre100:
// PondereNombreAvecComplement106; PondereEnFinDePhrase35:
// PondereSiEnFinDePhrase; PondereCategorie376Temps4:
// PondereSiCategorie376Personne4; VerifieModeEtSujet469:
// PondereSujet469EtMarque64; AComplement19Admis148: EstProposition19Introduite;
// PondereSelonSemantiqueSujet: PondereSiSemantiquesDifferentes;
// VerifieParticipePresentApresConjonction129:
// PondereSiPrecedeDePronomIndefini1434; PondereComplements85SelonAccord:
// PondereChaineComplements85 (AccordeAvecComplement: AccordeAdjectifEtNom);
// PondereEpitheteSelonPauses ~ PondereSelonAdjectifSemantique1547 (its fixed
// tests: MotEstMarque315 for the weight 85); PondereEpitheteSelonComplement:
// PondereSelonAutreLecture43; ObjetNominalJouxteDependant:
// PondereNomContiguSansComplement. FilsParFonction.h, VerbesFinis.h and
// admissions/PredicatsSurAdmissions.h: EpitheteDuComplementDesaccordee:
// AComplement137AccepteAutre; VerifieMarque10Complement:
// VerifieMarque16SiRequise; VerifieIncise283 ~ EstVerbeAvecMarque64Admis (the
// function the node admits, FonctionAdmiseParNoeud, in place of its
// complements; the fixed test: EstLexie110SingulierAvecFilsGaucheAdmis);
// ExclutComplementTempsAntepose ~ EstLexie696NumeralOuSemantique1664 (the bit
// 0x40 read in the sentence's flag byte; the determiner test:
// NoyauEstLexie696AvecDeterminantNumeral). LexiesConnuesEntourage.h:
// AComplement19Precede148: EstComplement19Lexie874Ou813Avant;
// AutreLectureDeterminantDevant636: EstLectureDeterminantAvantClasse636Ou405;
// Lexie1043AvecSujet200: EstLexie1043AvecSujetLexie200Singulier;
// NoyauCategorie391Lexie803: EstNoeud391Lexie803AvecComplement481Ou424;
// NoyauLexie696AvecNombre: NoyauEstLexie696AvecDeterminantNumeral;
// AComplement82Concurrent: AComplement82Lexie217SansAutre; Lexie1055Introduit:
// EstBordDroitLexie690ApresLexie1055; EstIntroduitPar166Nom ~
// EstComplement223Lexie166AvecNom (its fixed test:
// EstNomDeRoleSansLectureParticipePresent, and the right edge).
// LexiesConnuesNoyau.h: NoyauEst287AvecFils119OuLexie597OuLexie277Ou234 ~
// EstLexie597OuNoeud287Avec119; NoyauSemantique1711AvecAttribut:
// EstSemantique1711AvecLexie150_996_1092_981; Lexie326EnDebutSansFin:
// NoyauEstLexie326EnDebutAutreNonFinal; EstLexie237AvecDeterminant:
// EstLexie237DetermineParCardinal; EstLexie117Etendu:
// EstLexie117OuDemonstratif119. FilsParFonction.h: EstFonction19Categorie173:
// EstFonction19Conjonction173; VerifieSens1524_1811_1647:
// EstDebutNomPropreSans134; AComplementDroit36Particulier:
// AComplementDroit36Admis; AEpithete294Trait1263:
// ComplementDroit137AAutreLecture1263; EstQuantifiantOuDeterminant583:
// AutreClasse583OuFilsGauche197; DependantDroitSuitFils74:
// ComplementDirectContigu; EstFilsDroitApres:
// EstFilsApresAutreNonPronomNiNegation; EstFilsMemeDebutPronom ~
// EstFilsMemeDebutInterrogatif (its further tests: categories 141, 137, 139,
// 144); AComplementAdverbialAvantVerbe: AFilsAvantNoyauVerbalCirconstanciel;
// ComplementDetermineSelonFinale: EstLexie468FinalOuDetermine;
// NomAvecComplementsDroitsNominaux: ComplementsNominauxAdmis;
// EstLexie616FinalAvantClasse636 asks the marks 0x18F00000 of the other node
// where EstVerbeSansDroitAvant636 (EtapesBaseRegles.h) asks none of them.
// NoeudsTetesCategories.h: EstNombreDeNumero: EstNumeroAvecComplementsAdmis;
// TeteAccepteElementIncident: EstNoeudNominalAdmis; EstNombreCourtSeul:
// EstNombreA4Ou5ChiffresSansFils; ComplementEstNomNonAmbigu ~
// EstNomAvecAutreNonAmbigu; EstComplement35Semantique1677 ~
// EstAdverbeOuNomDeQuantite; NomSansDependantDroit: EstNomFinissantAuNoyau.
// PredicatsCoordination.h: EstCoordinationSorte4Ou8:
// EstCoordinationDeGenre8Ou4; EstCoordinationSorte1OuMarque1000000:
// EstCoordinationGenre1OuMarque24; EpitheteDetacheeAvantVerbeBloquee ~
// VerifieMarque0x10SiConjoint (its fixed right-edge test: a node of category
// 269); PondereNomsCoordonnes ~ PondereAccordDeCoordination (the fixed tests of
// the conjuncts are its own). PredicatsPaires.h: AccordeEnNombreSelonLexie1137:
// EstLexie1137AccordeEnNombre; DernierDependant39MemeLexie:
// MemeLexieQueApposition39; EstLexie202AvecDeterminantCommun ~
// EstLexie202AvecPersonneCommune (the determiner test:
// EstDeterminant110Trait1072Pluriel); GenresDisjoints: GenresIncompatibles;
// MemeLexieQueAutre: MemeLexie; MemeAdverbeRepete: MemeAdverbeQueAutre;
// EstNomMemeNombre: EstNomNombreCompatible. PositionsEtVerbes.h:
// VerifieSujetOuFils258: VerifieSujetOuAjouteMarque64;
// VerifieModeEtDebutDeVerbe: EstVerbeFiniAvecSujetOuPremierPronom;
// DependantDevantIntroducteur405Ou407 ~ EstNombreIntroduitApresLexie277 (its
// lexeme tests: 277, 234, 278); EstNomTrait1183A1187SansNombreAvant:
// EstNomDeTitreSansNombrePrecedent. VerbesFinis.h: PeutAvoirSujetReel:
// VerbeAUnSujetAdmissible; VerifieModeSansAuxiliaire:
// EstVerbeFiniSimpleSansFilsDroit. TestsMotsVoisins.h: MotNomAccordeAvec:
// MotEstNomAccordeAvecNoeud. Conditions (engine/rules/conditions/):
// PondereParticipePresentComplement: PondereSelonLecturesEtObjet74;
// VerifieAdverbeDePhrase1160: EstAdverbe1160EnDebutAdmis. Word rows (tables/):
// MotPeutSuivreIncise: MotEstConjonctionHorsLexies;
// MotEstVerbeOuCategorie152a175: MotEstFinDeProposition;
// MotEstAdverbeTrait1015: MotEstAdverbeATrait1015; MotEstNomTrait211:
// MotEstNomATrait211; EstAdjectif129Trait2537: MotEstPronomIndefiniATrait2537;
// MotEstNomDeLocalite: MotEstNomPropreSemantique1524;
// MotEstInfinitifApresNegation: MotEstInfinitifApresPronomsOuNegation;
// MotEstCategorie185SuiviDeNombre: MotEstDeuxPointsAvantNombre;
// EstNombreCinqCaracteres ~ MotEstNombreA5Chiffres (a number read as a year,
// 100, counts too); MotEstDebutDeLocution ~ MotEstCategorie14_15_55_57 (the
// further category: 57). Node rows (tables/): AFils91Lexie176:
// EstComplement91Lexie176; AFilsGauche18Lexie108Ou326:
// EstComplement18Lexie108Ou326; EstLexie597Ou277Introduit:
// EstLexie597OuLexie277AvecIntroducteur227; EstLexie673AvecFils36Ou193:
// EstLexie673AvecComplement36Ou193; EstCardinalOuLexie1139Simple:
// EstCardinalOuLexie1139NonMarque; NoyauEstLexie206DeNiveau1a4:
// NoyauEstLexie206AvecValeur529. Predicates (engine/predicates/):
// EstEnsemble591OuCategorie563Ou221: EstEnsemble591Ou563OuNoeud221Introduit;
// NoyauEstPronom108Ou148: NoyauEstPronomPersonnel108Ou148;
// EstGroupe437Ou328NominalAdmis: NoyauEstLexie776OuIntroduitSemantique1677;
// NoyauEstConjonction155: NoyauEstCategorie155; NoyauCommenceParVoyelle:
// NoyauCommenceParLettreSpeciale; EstNomSemantique1862:
// NoyauEstNomSemantique1862; EstCategorieArbre314: EstCategorie314;
// DeterminantPluralOuComplement137_138_248: EstDeterminePlurielAvecComplement;
// MotEstSubordonnant170OuClasse: MotEstConjonctionDeSubordination170
// (engine/predicates/mots; its fixed category test answers false).

#include <cstdint>

#include "engine/parse/SArbre.h"

// Another reading of the head word over the same span carries the lexeme
// mark of its dictionary entry (Mot::ADrapeauLexie).
bool NoyauAAutreLecture297(SArbre* noeud);

// ---- Node tests of the last rule conditions. ----
// The predicate on the node's first child entry (its leftmost one, in the
// order of the child array) and the function of that entry; false for a
// node without children or without a predicate.
bool PremierElementSatisfaitAvecFonction(SArbre* noeud, PredicatCode predicat);
// The node's first right child (the innermost one) exists and its leftmost
// descendant satisfies the predicate.
bool PremierFilsDroitCommencePar(SArbre* noeud, PredicatNoeud predicat);
// The mask shares a bit with the relations still open in the node's
// cooccurrence set; false for a node without one.
bool RelationCoocOuverte(SArbre* noeud, uint16_t masque);
// Another reading of the head word over the same span that passes the
// lexical stage's test of a marked reading: that test is not given here,
// so no reading passes it (false).
bool AAutreLectureMarquee(SArbre* noeud);
// The semantic code of the head word for a semantic trait: 0 when the word
// lacks the trait; else the value that the reading keeps for it; failing
// one, for 1645 the gender's (1387 masculine, 1388 feminine), 1389 for
// 1466, 1508, 1509, 1651 and 1780, and 2676 otherwise.
uint16_t DonneCodeSemantique(SArbre* noeud, uint16_t trait);
