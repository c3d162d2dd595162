#pragma once
// The steps that the guided spelling walks of one sentence may take, for
// every lexical stage of the process: Analex::kPasMarchePhrase unless set
// lower. A fuzzing harness lowers it as it lowers the analysis budget, so
// that its sanitized build, far slower, still tests an input within its
// time limit.

// `pas` steps per sentence from the next sentence on (0 or less: the
// default); the value set (0: the default).
void MetsPasMarchePhrase(long pas);
long DonnePasMarchePhrase();
