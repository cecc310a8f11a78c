/*
 * Declares the panel for a single mode's records and its list of past games. Callers open it
 * through a Show_ method that names the mode, and all of these end in the private Show with a
 * RecordedMode value. Widgets and layout settings come in portrait and landscape pairs, and the
 * settings split again by the screen the panel stands on. The sort order of the list is the state
 * kept between calls; outside code changes it through the Order_ methods and reads it through
 * CurrentOrder.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "framework/layout_settings.h"
#include "framework/systems_with_ui_base.h"
#include "records/recorded_mode.h"

namespace Brevmoor::Velkos {

// Named here without their headers, because this file uses them just through Ref and by reference.
// Code that looks inside either type has to include its definition.
class MetaGameDataScrollView;
struct MetaGameDataScrollViewEntries;

// One mode's records and previous games. It stands on the end screen while the game is over and on the
// game-data screen otherwise, and has a layout for each.
class VelkosGameDataView final : public Common::SystemsWithUIBase {
 public:
  // Empty until OnCreate runs, so nothing may reach the view through it before then.
  static inline Engine::Ref<VelkosGameDataView> Instance;

  template <class T>
  struct PerOrientation {
    T portrait, landscape;

    // Hands over both members themselves, not copies, portrait first. A visitor that takes a
    // reference can therefore change them; whatever it returns is dropped.
    void ForEach(auto visit) {
      visit(portrait);
      visit(landscape);
    }
  };

  // Wrapped in PerOrientation, this gives four layouts for one element: two orientations times two
  // screens. Each orientation also has its own transform to lay out.
  struct RectTransformOrientationModeSettings_Single {
    Engine::Ref<Engine::RectTransform> rectTransform;
    Common::RectTransformSettings EOGScreenMode, GameDataScreenMode;
  };
  // Layout without a transform: a row is just a place. ShowDisplay takes the display and the row
  // as separate arguments, so a value is not tied to one row.
  struct DisplayRowSettings_Single {
    Common::RectTransformSettings EOGScreenMode, GameDataScreenMode;
  };
  struct RectTransformAndValue {
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Label> value;
  };
  struct HeaderPerOrientation {
    Engine::Ref<Engine::Label> gameModeText;
    Engine::Ref<Engine::RectTransform> orderByTimeRect, orderByScoreRect;
    Engine::Ref<Engine::Label> orderByScoreText;
  };
  // The hidden row whose columns and type the list's rows follow.
  struct ItemPrefabPerOrientation {
    Engine::Ref<Engine::RectTransform> rectTransform;
    float itemSize = 0;  // The row's height.
    Engine::Ref<Engine::RectTransform> timeValueRect, scoreValueRect;
    Engine::Ref<Engine::Label> numberText, timeValueText, scoreValueText;
    float fontSizeMax = 0;
  };

  using RectTransformOrientationModeSettings = PerOrientation<RectTransformOrientationModeSettings_Single>;
  using DisplayRowSettings = PerOrientation<DisplayRowSettings_Single>;
  using ValueDisplay = PerOrientation<RectTransformAndValue>;
  using Header = PerOrientation<HeaderPerOrientation>;
  using GamesDataScrollView = PerOrientation<Engine::Ref<MetaGameDataScrollView>>;
  using ItemPrefab = PerOrientation<ItemPrefabPerOrientation>;

  struct PreviousGames {
    static constexpr std::string_view GO_TO_THIS_GAME = "GoToThisGame";

    RectTransformOrientationModeSettings rectTransform;
    Header header;
    GamesDataScrollView gamesDataScrollView;
    ItemPrefab itemPrefab;
    RectTransformOrientationModeSettings goToThisGameButton;
  };

  RectTransformOrientationModeSettings gameDataRoot;
  PreviousGames previousGames;
  DisplayRowSettings displayRow1, displayRow2, displayRow3;
  ValueDisplay recordTimeDisplay, recordScoreDisplay, totalMatchesDisplay;

  // These wrappers take no argument, so a caller can open a mode without knowing RecordedMode. A
  // new recorded mode needs its own wrapper, since Show is private.
  void Show_SpClassic() { Show(RecordedMode::SpClassic); }
  void Show_SpCubeAttack() { Show(RecordedMode::SpCubeAttack); }
  void Show_SpStationary() { Show(RecordedMode::SpStationary); }
  void Show_SpRotateUp() { Show(RecordedMode::SpRotateUp); }
  void Show_SpRotateDown() { Show(RecordedMode::SpRotateDown); }
  void Show_SpRotateLeft() { Show(RecordedMode::SpRotateLeft); }
  void Show_SpRotateRight() { Show(RecordedMode::SpRotateRight); }
  void Show_SpRotateUpLeft() { Show(RecordedMode::SpRotateUpLeft); }
  void Show_SpRotateUpRight() { Show(RecordedMode::SpRotateUpRight); }
  void Show_SpRotateDownLeft() { Show(RecordedMode::SpRotateDownLeft); }
  void Show_SpRotateDownRight() { Show(RecordedMode::SpRotateDownRight); }
  void Show_Sp1Minute() { Show(RecordedMode::Sp1Minute); }
  void Show_Sp2Minutes() { Show(RecordedMode::Sp2Minutes); }
  void Show_Sp5Minutes() { Show(RecordedMode::Sp5Minutes); }
  void Show_Sp10Minutes() { Show(RecordedMode::Sp10Minutes); }
  void Show_Sp20Matches() { Show(RecordedMode::Sp20Matches); }
  void Show_Sp50Matches() { Show(RecordedMode::Sp50Matches); }
  void Show_Sp100Matches() { Show(RecordedMode::Sp100Matches); }
  void Show_CoOpClassic() { Show(RecordedMode::CoOpClassic); }

  void Hide_All_UIViews();
  void Go_Back() override { Hide_All_UIViews(); }

  enum class Order { Played, Time, Score };
  Order CurrentOrder() const { return order_; }
  void Order_PreviousGames_By_Played();
  void Order_PreviousGames_By_Time();
  void Order_PreviousGames_By_Score();

 private:
  void OnCreate() override { Instance = this; }

  void Show(RecordedMode mode);
  // The flags are independent, one for each optional column.
  void SetColumns(bool time, bool score);
  void SetEntries(Order order, const MetaGameDataScrollViewEntries& entries);
  void ShowPreviousGames();
  // The value arrives as finished text, so any formatting is done before the call. The row is
  // const and is just read, while the display may be changed.
  void ShowDisplay(ValueDisplay& display, const DisplayRowSettings& row, const std::string& value,
                   std::string_view view);

  // A new view starts in the order of play.
  Order order_ = Order::Played;
};

}  // namespace Brevmoor::Velkos
