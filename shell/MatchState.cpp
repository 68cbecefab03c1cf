// The match state in the status bar.
#include "flow/MainFrame.h"
#include "flow/FrameTexts.h"

#include "match/GameList.h"

#include "model/CardCodes.h"
#include "model/GameState.h"
#include "model/NumberText.h"
#include "model/Settings.h"
#include "model/Rounds.h"
#include "model/Skat.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Resources.h"
#include "platform/core/WindowApi.h"
#include "resources/ids.h"
#include "shell/ShellGlobals.h"

#include <string>

void CMainFrame::ShowMatchState() {
    const int t = g_Game.FlowState == STATE_PLAY ? 10 - GameObject().PersonsHand().count : 0;
    std::string clock;
    switch (g_Game.MatchMode) {
        case 1:
            FrameTexts().SetStatusText(platform::LoadString(IDS_MODE_DURATION));
            break;
        case 2: {
            // The person's balance "balance-cards", then every seat's after the mode.
            const int* balance = g_GameList.Balances;
            AppendNumber(clock, balance[2], 4);
            clock += '-';
            AppendNumber(clock, t);
            FrameTexts().SetClockText(clock);
            std::string status = platform::LoadString(IDS_MODE_BIERLACHS);
            status += " (";
            AppendNumber(status, balance[0]);
            status += ", ";
            AppendNumber(status, balance[1]);
            status += ", ";
            AppendNumber(status, balance[2]);
            status += ')';
            FrameTexts().SetStatusText(status);
            break;
        }
        default: {
            // The next game's number as the list counts: straight through "game-cards", or by
            // rounds of three games "round.game-cards".
            const int g = g_Game.GameCount + 1;
            const int inRound = g % 3 == 0 ? 3 : g % 3;
            if (g_GameList.Header.Int(LIST_COUNTING) == 1) {
                AppendNumber(clock, g, 4);
            } else {
                AppendNumber(clock, (g + 2) / 3, 3);
                clock += '.';
                AppendNumber(clock, inRound);
            }
            clock += '-';
            AppendNumber(clock, t);
            FrameTexts().SetClockText(clock);
            FrameTexts().SetStatusText(platform::LoadString(g_Game.MatchMode == 3 ? IDS_MODE_UNLIMITED : IDS_MODE_SERIES));
            break;
        }
    }
    if (g_Game.FlowState != STATE_PLAY) SetStatusPane(0, Texts().StatusText);
    const std::string& shown = Texts().ClockText;
    SetStatusPane(1, shown);
    g_Shell.GameNumberText.assign(shown, 0, shown.find('-'));
}
