// Interim bodies of the handlers that other parts of the program own (see
// pending_handlers.h). Each does nothing until its real one replaces it.
#include "ui/pending_handlers.h"

void ResetGenerationCharacter() {}
void OnStartNamingClicked() {}
void OnHighScoreGenerateClicked() {}
void OnSuperAuspiciousGenerateClicked() {}
void OnHighScorePauseClicked() {}
void OnSuperAuspiciousPauseClicked() {}
void OnHighScoreStopClicked() {}
void OnSuperAuspiciousStopClicked() {}
void OnCombinationStopClicked() {}
void OnSecondCharElementClicked() {}
void OnThirdCharElementClicked() {}
void OnAllMustHaveElementClicked() {}
void OnAllMustNotHaveElementClicked() {}
void OnGenerationCharLabelReleased() {}
