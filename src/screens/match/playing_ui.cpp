/*
 * Registers the live score display and logs the calls made to it in order of arrival.
 */
#include "screens/match/playing_ui.hpp"

void Playing_UI::awake() {
    uiPlayingInstance = engine::Ref<Playing_UI>(this);
}

void Playing_UI::ShowMiddle(middleGUITextState state) {
    middleCalls.push_back(state);
}

void Playing_UI::ShowBreakPoint(break_point point) {
    breakPointCalls.push_back(point);
}

void Playing_UI::ChangeServeGUIPlace() {
    // Takes the server as it stands now, so serve_player must be updated before this call.
    serveMarkerRows.push_back(GameRule::serve_player);
}
