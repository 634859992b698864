#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/platform/Plist.h"

namespace engine {
class Node;
}

// All that outlives a screen. None of it outlives the run.

// The class of the screen, settled at launch. After the splash every device lays itself out as a tall phone.
inline bool isIphone = false;
inline bool isIphone5 = false;
inline bool isIphone6 = false;
inline int I5_Width = 0;
inline int I5_Height = 0;
inline float BtnScaleY = 0;

// The sound switches: 1 is on.
inline int music = 1;
inline int effects = 1;

// Language.
inline int LanguageID = 13;
inline engine::Plist towerPositions;  // the dictionary of texts
inline bool isMultiLanguagePopupOpen = false;
inline bool isMainScreen = false;
inline bool isLevelScreen = false;
inline bool isLanguageByDevice = false;

// Where the player is. Levels 11 to 20 are the story again in its second art set; on the map, 11 to 17 are the side
// games.
inline int WhichLevel = 10;
inline int countLevel = 0;   // the map's page
inline int CurrentView = 0;  // which timed game runs
inline bool FromLevelScreen = false;
inline bool Popupopen = false;    // the checklist is open
inline bool isKeybackTR = false;  // the back key is locked
inline bool Popup = false;
inline bool isShare = false;
inline engine::Vec2 levelPosition;
inline int Check_Touch = 1;
inline float ScalePixels = 100;

// What was chosen in a popup. Hair, beard and moustache count from 0, the rest from 1.
inline int WhichHairStyle = 3;
inline int WhichShoes = 3;
inline int WhichBeard = 3;
inline int WhichMustache = 3;
inline int WhichRing = 1;
inline int WhichFlower = 1;
inline int PlateNo = 0;
inline int BottleNo = 0;
inline int FinalBottleNo = 0;
inline engine::Color cakeColor = engine::Color::black;
inline int p2_RingNo = 0;
inline int p2_RingStonNo = 0;
inline int p2_DimondNo = 1;

// How a popup ended. The popup sets its flag and the phase that opened it clears it.
inline bool isHairselected = false;
inline bool isShoesselected = false;
inline bool isBeardselected = false;
inline bool isMustacheselected = false;
inline bool isRingselected = false;
inline bool isFlowerselected = false;
inline bool isDeoDone = false;
inline bool isCombDone = false;
inline bool isFoodDone = false;
inline bool isShoesDone = false;
inline bool isHairStyleDone = false;
inline bool isBeardDone = false;
inline bool isMustacheDone = false;
inline bool isSparyDone = false;
inline bool isWireDone = false;
inline bool isFuseDone = false;
inline bool isBulbDone = false;
inline bool FromWire = false;
inline bool FromFuse = false;
inline bool FromBulb = false;
inline bool isViolinDone = false;
inline bool isBottleDone = false;
inline bool isSwichDone = false;
inline bool isJuiceDone = false;
inline bool isMarryMeDone = false;
inline bool isFlowerDone = false;
inline bool isPaintDone = false;

// What he and she wear in dress-up; 0 is none of that kind.
inline int BTeiNo = 0;
inline int BCoatNo = 0;
inline int BShirtNo = 0;
inline int BPentNo = 0;
inline int BShoesNo = 0;
inline int GCapNo = 0;
inline int GCoatNo = 0;
inline int GShirtNo = 0;
inline int GPentNo = 0;
inline int GShoesNo = 0;

// Colouring.
inline int Select_Image = 3;
// What a touch on the book's canvas does: a tap pours colour, a finger brushes, or neither while the chooser is up or a
// sticker is held. The driver reads the number.
enum class CanvasMode { fill = 1, brush = 2, resting = 22 };
inline int Selected_Section = 1;
inline CanvasMode canvasMode() { return CanvasMode(Selected_Section); }
inline void setCanvasMode(CanvasMode mode) { Selected_Section = int(mode); }
inline bool isPaintImage = false;
inline bool photo_fream_true = false;
inline int whichPaintView = 1;
inline int lastPaintView = 0;
inline bool paint_View_opne = false;
inline int setcolor = 0;
inline int pandelNo = 0;
// Whether the book's delete button has anything to clear, and is lit for it; unset until the book first says.
enum class DeleteButton { unset = 0, nothingToClear = 1, somethingToClear = 11 };
inline int det_btn_ff = 0;
inline DeleteButton deleteButtonState() { return DeleteButton(det_btn_ff); }
inline void setDeleteButton(DeleteButton state) { det_btn_ff = int(state); }
inline int choise_panle_ff_class = 0;
// The colouring book's canvas and its layer of bursts, while the book is up. Nothing else reads them.
inline engine::Handle<engine::Node> Paint_obj, Paint_Image_Particle;

// Each phase's story overlay and checklist, and level 2's diamond designer and its painter, while they stand. Nothing
// reads them.
inline engine::Handle<engine::Node> Story, Story2, Story3, Story4, Story5, Story6, Story7, Story8, Story9, Story10;
inline engine::Handle<engine::Node> CheckObj, CheckObj2, CheckObj3, CheckObj4, CheckObj5, CheckObj6, CheckObj7,
    CheckObj8, CheckObj9, CheckObj10;
inline engine::Handle<engine::Node> p2Dimond, p2Pencile;

// Tags by which the layers of a scene know of each other.
constexpr int PopupTag = 333;
constexpr int DecorPopupTag = 444;
constexpr int HomePanelTag = 888;
constexpr int ChecklistOpenTag = 1111;
constexpr int ModalOverlayTag = 2373;
constexpr int GameOverTag = 9999;
constexpr int StoryOverlayTag = 111213;

constexpr int HomePanelZ = 999;
constexpr int CompletionParticleZ = 1000000;
constexpr int LoadingOverlayZ = 1000001;
