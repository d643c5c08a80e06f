#pragma once
// The flashlight darkness of the tutorial and the hallway: a screen-sized
// render texture, cleared to black every frame, into which the light
// picture is drawn with only the alpha channel written. With the light's
// blend (source ZERO, destination ONE_MINUS_SRC_ALPHA) the stored alpha
// becomes A x (1 - the light's alpha): where the light is opaque the veil
// is clear. The light is kept outside the tree and drawn only into the veil.
//
//   darkTexture = addDarknessVeil(this, visibleSize);
//   lightSprite = burn_sp::gameWithName("img/dummy/fire.png");   // held by the scene
//   setUpLight(lightSprite.get(), engine::Vec2(W / 2, H / 2));
//   ...every frame:
//   drawDarknessVeil(darkTexture, lightSprite.get(), 0.85f, lightOn > 0);
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"

// The veil's texture: W x H (whole numbers) at the screen centre, z 100 on
// `scene`, above what it darkens and below the controls that stay bright.
// Null only if the render texture could not be made.
engine::RenderTexture* addDarknessVeil(engine::Node* scene, engine::Size visible);

// The light's scale (1.3) and blend, at `place` in screen coordinates.
void setUpLight(engine::Sprite* light, engine::Vec2 place);

// One frame of the veil: cleared to black at `alpha`, then one pass with
// the colour mask on alpha alone, drawing the light only `withLight`.
// Null-safe; allocates nothing.
void drawDarknessVeil(engine::RenderTexture* veil, engine::Sprite* light, float alpha, bool withLight);
