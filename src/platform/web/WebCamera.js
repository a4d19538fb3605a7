// The page's side of the browser's camera, linked into the app with --js-library. Each camera
// texture of the app has a record here: its request, its stream and a hidden video element that
// plays it. The app polls the records once a frame and copies a new frame into its own pixels;
// what the browser answers later (a stream, a refusal, the permission) waits in the record or
// comes back through the app's exported gunsim_camera_* functions, between frames.
//
// The numbers returned to the app are those of WebCameraLibrary.h.
//
// Sections: the shared state and its helpers ($WebCamera); watching the permission from
// start-up; a texture's camera (create, start, stop, destroy, poll, frame size, copy, take
// failure); the permission asked (allowed, ask); the torch.
var WebCameraLibrary = {
  $WebCamera: {
    cameras: {},
    nextId: 1,
    // The Permissions API's word on the camera ('granted', 'denied', 'prompt'), or null where the
    // browser gives none; and whether a stream was ever got, for the browsers without it.
    permission: null,
    gotStream: false,
    watching: false,
    // The timer that turns a flashed torch off again, while one is on.
    torchOff: 0,

    watchPermission: function() {
      if (WebCamera.watching)
        return;
      WebCamera.watching = true;
      if (!navigator.permissions || !navigator.permissions.query)
        return;
      navigator.permissions.query({ name: 'camera' }).then(function(status) {
        WebCamera.permission = status.state;
        status.onchange = function() {
          WebCamera.permission = status.state;
        };
      }, function() {
        // A browser that does not know the camera's permission by name: the streams tell.
      });
    },

    // Why the page can have no camera at all, or '' when it may ask.
    unavailable: function() {
      if (!window.isSecureContext)
        return 'the page is not served over https or from this machine, and the browser offers a camera only to such pages';
      if (!navigator.mediaDevices || !navigator.mediaDevices.getUserMedia)
        return 'this browser offers no camera to pages';
      return '';
    },

    describe: function(error) {
      if (error && error.name)
        return error.name + (error.message ? ': ' + error.message : '');
      return String(error);
    },

    stopTracks: function(stream) {
      stream.getTracks().forEach(function(track) {
        track.stop();
      });
    },

    release: function(camera) {
      if (camera.stream)
        WebCamera.stopTracks(camera.stream);
      camera.stream = null;
      if (camera.video)
        camera.video.srcObject = null;
    },

    // A video element the page does not show: in the document, so that the browser composites
    // its frames (and calls its frame callbacks), but a transparent pixel that takes no touch.
    makeVideo: function(camera) {
      var video = document.createElement('video');
      video.muted = true;
      video.playsInline = true;
      video.setAttribute('playsinline', '');
      video.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;pointer-events:none';
      document.body.appendChild(video);
      camera.video = video;
      if (typeof video.requestVideoFrameCallback === 'function') {
        camera.frameCallbacks = true;
        var onFrame = function() {
          camera.fresh = true;
          if (camera.video === video)
            video.requestVideoFrameCallback(onFrame);
        };
        video.requestVideoFrameCallback(onFrame);
      }
      return video;
    },

    // The live video track of a started camera, the back one first: the torch is the track's.
    liveTrack: function() {
      var found = null;
      Object.keys(WebCamera.cameras).forEach(function(id) {
        var camera = WebCamera.cameras[id];
        var track = camera.stream && camera.stream.getVideoTracks()[0];
        if (track && track.readyState === 'live' && (!found || camera.facing === 'environment'))
          found = track;
      });
      return found;
    },

    // Hands a text to one of the app's exported functions, for the length of the call.
    withText: function(text, call) {
      var top = stackSave();
      try {
        call(allocateUTF8OnStack(text));
      } finally {
        stackRestore(top);
      }
    },
  },

  // Starts listening to the Permissions API, whose first answer takes a moment, so that it is
  // known by the time the app asks.
  gunsim_camera_watch__deps: ['$WebCamera'],
  gunsim_camera_watch: function() {
    WebCamera.watchPermission();
  },

  gunsim_camera_create__deps: ['$WebCamera'],
  gunsim_camera_create: function(front, width, height, fps) {
    var id = WebCamera.nextId++;
    WebCamera.cameras[id] = {
      facing: front ? 'user' : 'environment',
      width: width, height: height, fps: fps,
      stream: null, video: null, canvas: null, context: null,
      // Raised by the video's frame callback; where the browser has none, the video's time tells.
      frameCallbacks: false, fresh: false, shownTime: -1,
      // What went wrong since the app last asked, as the app logs it.
      failure: '',
      // Grows with every start and stop, so that a stream arriving after a stop is let go.
      generation: 0,
    };
    WebCamera.watchPermission();
    return id;
  },

  gunsim_camera_start__deps: ['$WebCamera'],
  gunsim_camera_start: function(id) {
    var camera = WebCamera.cameras[id];
    var why = WebCamera.unavailable();
    if (why) {
      camera.failure = why;
      return 0;
    }
    camera.failure = '';
    var generation = ++camera.generation;
    var video = { facingMode: { ideal: camera.facing } };
    if (camera.width > 0 && camera.height > 0) {
      video.width = { ideal: camera.width };
      video.height = { ideal: camera.height };
    }
    if (camera.fps > 0)
      video.frameRate = { ideal: camera.fps };
    navigator.mediaDevices.getUserMedia({ video: video, audio: false }).then(function(stream) {
      if (camera.generation !== generation) {
        WebCamera.stopTracks(stream);
        return;
      }
      WebCamera.gotStream = true;
      camera.stream = stream;
      stream.getVideoTracks().forEach(function(track) {
        track.onended = function() {
          if (camera.stream === stream)
            camera.failure = 'stopped: the browser ended its stream (' + (track.label || 'a camera') + ')';
        };
      });
      var element = camera.video || WebCamera.makeVideo(camera);
      element.srcObject = stream;
      return element.play();
    }).catch(function(error) {
      if (camera.generation !== generation)
        return;
      WebCamera.release(camera);
      camera.failure = 'could not start: ' + WebCamera.describe(error);
    });
    return 1;
  },

  gunsim_camera_stop__deps: ['$WebCamera'],
  gunsim_camera_stop: function(id) {
    var camera = WebCamera.cameras[id];
    camera.generation++;
    WebCamera.release(camera);
  },

  gunsim_camera_destroy__deps: ['$WebCamera'],
  gunsim_camera_destroy: function(id) {
    var camera = WebCamera.cameras[id];
    camera.generation++;
    WebCamera.release(camera);
    if (camera.video)
      camera.video.remove();
    delete WebCamera.cameras[id];
  },

  // 0: nothing new, 1: a new frame to copy, 2: a failure to take.
  gunsim_camera_poll__deps: ['$WebCamera'],
  gunsim_camera_poll: function(id) {
    var camera = WebCamera.cameras[id];
    if (camera.failure)
      return 2;
    var video = camera.video;
    if (!camera.stream || !video || video.readyState < 2 || !video.videoWidth)
      return 0;
    if (camera.frameCallbacks) {
      if (!camera.fresh)
        return 0;
      camera.fresh = false;
      return 1;
    }
    if (video.currentTime === camera.shownTime)
      return 0;
    camera.shownTime = video.currentTime;
    return 1;
  },

  gunsim_camera_frame_width__deps: ['$WebCamera'],
  gunsim_camera_frame_width: function(id) {
    var video = WebCamera.cameras[id].video;
    return video ? video.videoWidth : 0;
  },

  gunsim_camera_frame_height__deps: ['$WebCamera'],
  gunsim_camera_frame_height: function(id) {
    var video = WebCamera.cameras[id].video;
    return video ? video.videoHeight : 0;
  },

  // The current frame, scaled to width x height, into the app's RGBA pixels. A canvas that is
  // read often stays in memory rather than on the GPU, which makes the read cheap.
  gunsim_camera_copy__deps: ['$WebCamera'],
  gunsim_camera_copy: function(id, pixels, width, height) {
    var camera = WebCamera.cameras[id];
    if (!camera.canvas) {
      camera.canvas = typeof OffscreenCanvas !== 'undefined' ? new OffscreenCanvas(width, height)
                                                               : document.createElement('canvas');
      camera.context = camera.canvas.getContext('2d', { alpha: false, willReadFrequently: true });
    }
    if (camera.canvas.width !== width || camera.canvas.height !== height) {
      camera.canvas.width = width;
      camera.canvas.height = height;
    }
    camera.context.drawImage(camera.video, 0, 0, width, height);
    HEAPU8.set(camera.context.getImageData(0, 0, width, height).data, pixels);
  },

  // The failure into the app's buffer of `capacity` bytes (cut there), forgotten here.
  gunsim_camera_take_failure__deps: ['$WebCamera'],
  gunsim_camera_take_failure: function(id, buffer, capacity) {
    var camera = WebCamera.cameras[id];
    var text = camera.failure;
    camera.failure = '';
    return stringToUTF8(text, buffer, capacity);
  },

  gunsim_camera_allowed__deps: ['$WebCamera'],
  gunsim_camera_allowed: function() {
    WebCamera.watchPermission();
    if (WebCamera.permission === 'granted')
      return 1;
    if (WebCamera.permission === 'denied')
      return 0;
    return WebCamera.gotStream ? 1 : 0;
  },

  // Asks for the back camera's stream and lets it go at once: the question is the point; the
  // preview opens its own stream. The answer comes after this call has returned.
  gunsim_camera_ask__deps: ['$WebCamera'],
  gunsim_camera_ask: function(request) {
    WebCamera.watchPermission();
    var answer = function(granted, why) {
      WebCamera.withText(why, function(text) {
        _gunsim_camera_answered(request, granted ? 1 : 0, text);
      });
    };
    var why = WebCamera.unavailable();
    if (why) {
      Promise.resolve().then(function() {
        answer(false, why);
      });
      return;
    }
    navigator.mediaDevices.getUserMedia({ video: { facingMode: { ideal: 'environment' } }, audio: false })
      .then(function(stream) {
        WebCamera.gotStream = true;
        WebCamera.stopTracks(stream);
        answer(true, '');
      }, function(error) {
        answer(false, WebCamera.describe(error));
      });
  },

  // 0: flashing, 1: no camera in use, 2: no capabilities to read, 3: the camera has no torch.
  // A flash asked for while one is on keeps it on a little longer.
  gunsim_camera_flash_torch__deps: ['$WebCamera'],
  gunsim_camera_flash_torch: function() {
    var track = WebCamera.liveTrack();
    if (!track)
      return 1;
    if (typeof track.getCapabilities !== 'function')
      return 2;
    if (!track.getCapabilities().torch)
      return 3;
    var failed = function(error) {
      WebCamera.withText(WebCamera.describe(error), function(text) {
        _gunsim_camera_torch_failed(text);
      });
    };
    if (WebCamera.torchOff)
      clearTimeout(WebCamera.torchOff);
    else
      track.applyConstraints({ advanced: [{ torch: true }] }).catch(failed);
    WebCamera.torchOff = setTimeout(function() {
      WebCamera.torchOff = 0;
      if (track.readyState === 'live')
        track.applyConstraints({ advanced: [{ torch: false }] }).catch(failed);
    }, 120);
    return 0;
  },
};

mergeInto(LibraryManager.library, WebCameraLibrary);
