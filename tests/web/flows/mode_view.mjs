// Loading ends in the mode view.
export default async function modeView(app) {
  const started = Date.now();
  await app.waitFor('_currentViewName SelectModeView');
  console.log(`web: mode view after ${Date.now() - started} ms`);
  await app.shot('mode');
}
