# Chapter 2: the witch, the cave and the storm (steps 200 to 399).

[200] image=story_witch_house sound=story_fire advert
Talune could not sleep. The witch sat by the stove, turning a cup in her long fingers, and at last she spoke.
1: Listen -> 201

[201]
"I knew Vuzeza when he was a small boy," said the witch. "He lived at the edge of the forest with his mother."
1: Go on -> 202

[202]
"His mother was a lantern-keeper, like yours. One winter night she went out with her lantern and never came back."
1: Go on -> 203

[203] sound=story_wind
"The boy waited at the window every night. He was so afraid of the dark that he could not breathe."
1: Go on -> 204

[204]
"I was his teacher then," said the witch, and her voice cracked. "He asked me for a spell to keep the light near."
1: Did you give it? -> 205
2: Stay silent -> 206

[205]
"I did," said the witch. "A small spell, to catch a little light in a jar. I thought it would comfort him."
1: Go on -> 207

[206]
Talune said nothing. The witch nodded, as if she had heard a question anyway. "Yes. I gave him a spell."
1: Go on -> 207

[207] image=story_witch_garden sound=story_chime
"A small spell, to keep a little light in a jar," said the witch. "Like these." She pointed at her garden.
1: Go on -> 208

[208]
"But he was clever, and he was frightened. He made the jar bigger. And bigger. Then he made it out of stone."
1: Go on -> 209

[209] image=story_wall_night
"That is the wall," said the witch. "It is not a wall at all. It is a jar. And the whole valley's light is inside."
1: Go on -> 210

[210] image=story_witch_house
Talune held her lantern close. "Then we must open it." The witch looked at her with sad, bright eyes.
1: Go on -> 211

[211]
"Many have tried," said the witch. "Knights, wizards, a very angry baker. None of them came back."
1: Go on -> 212

[212]
"But none of them carried a true flame," said Talune. "And none of them had a fox." The cub wagged its tail.
1: Go on -> 213

[213] uses=pet
The witch laughed for the first time, a dry little laugh like leaves. "No. None of them had a $."
1: Go on -> 214

[214] wait=8->215
She stood up and went to the window. Outside, the jars in the garden glowed and clinked in the wind.
1: Go on -> 215

[215] image=story_witch_garden sound=story_wind
"Before I help you," said the witch, "I must know that your flame is true, and that your heart is too."
1: How? -> 216

[216]
"My garden will test you," said the witch. "Every light I ever caught lives here. They will try to put yours out."
1: I accept -> 217
2: Is there another way? -> 219

[217] uses=name
Talune stood up. Her friend $ woke with a start. "What is happening?" "A test," said Talune. "Wish me luck."
1: Go on -> 218

[218]
Her friend squeezed her hand. "You don't need luck. You have the lantern. And you have me."
1: Go on -> 221

[219]
"No," said the witch. "There is always only one way: the hard one. The easy ways are painted on the walls."
1: Go on -> 220

[220]
Talune sighed. Grandmother had said the same thing about washing dishes. "Then I accept."
1: Go on -> 221

[221] image=story_witch_garden sound=story_magic
They went out into the garden. The jars opened, one by one, and the caught lights rose into the air.
1: Go on -> 222

[222]
The lights gathered together, spinning faster and faster, until they became the shape of the witch herself, made of fire.
1: Go on -> 223

[223] sound=story_heartbeat mute
The fire-witch raised her hands. Sparks flew at Talune's lantern like angry bees. The flame ducked and trembled.
1: Go on -> 224

[224] image=witch
"Use the lantern's light like a sword!" called the real witch from the doorway. "Cut through the false fire!"
1: I'm ready -> 225
2: I can't -> 226

[225] image=story_lantern
Talune raised the lantern. A blade of amber light grew from it, long and bright and humming like a bee.
1: Fight -> 230

[226]
"You can," said her friend from the doorway. "You crossed a river that eats stones. You can do this."
1: Go on -> 227

[227] uses=pet
The fox cub ran to Talune's side and barked at the fire-witch. "Thank you, brave fox $," whispered Talune.
1: Go on -> 225

[228] image=story_hall_mother
"She never forgot you," said Talune. "She has a garden full of jars, and every light in them is a light she could not bring you."
1: Go on -> 656

[229] image=story_hall_mother
His mother's glow came closer, and for a moment the cold hall smelled of bread and woodsmoke, like a kitchen on a winter evening.
1: Go on -> 656

[230] image=witch fight=witch_trial win=231

[231] image=story_witch_garden sound=story_chime
The false fire broke into a thousand sparks. They drifted back into their jars, one by one, quietly, like tired bees.
1: Go on -> 232

[232] image=witch review
The witch clapped her long hands. "True flame, true heart," she said, and for a moment she looked young again.
1: Go on -> 233

[233] image=story_witch_house sound=story_fire
Inside, she gave them three gifts. The first was a map, drawn on the back of an old recipe for plum jam.
1: Go on -> 234

[234] image=story_map
"The ruined tower stands on the way to the wall," said the witch. "At its top is the Stair of Stars. Climb it."
1: Go on -> 235

[235]
"From there you can see the wall's weak place, where Vuzeza's fear is thinnest. Every wall has one."
1: Go on -> 236

[236] image=story_lantern sound=story_magic
The second gift was a bottle of rain. "For when the flame is thirsty," said the witch. "Light gets thirsty too."
1: Go on -> 237

[237] image=story_witch_house
The third gift was a small silver key, cold as a winter morning. "It was Vuzeza's," she said. "I do not know what it opens."
1: Then why give it? -> 238
2: Take the key -> 239

[238]
"Because he dropped it in my garden the winter his mother was lost," said the witch. "I was too ashamed to give it back myself."
1: Go on -> 239

[239] uses=name
Talune put the key on a string around her neck. Her friend $ packed the map and the rain into the bag.
1: Go on -> 240

[240] image=story_witch_garden sound=story_wind
At the garden gate the witch stopped them. "If you see him," she said, "tell him I am sorry."
1: I will -> 241
2: Tell him yourself -> 242

[241]
"I will," said Talune. The witch nodded and turned away quickly, so they could not see her face.
1: Go on -> 243

[242]
"I am too afraid," said the witch. "Fear is catching, you see. He caught his from me." She turned away.
1: Go on -> 243

[243] image=story_forest_path sound=story_footsteps
They walked north through the hollow. Behind them the green windows glowed for a long time, then went out.
1: Go on -> 244

[244]
"Do you think she was a good witch or a bad witch?" asked her friend. Talune thought about it.
1: Good -> 245
2: Both -> 246

[245]
"Good," said Talune. "Good people make mistakes too. The big ones are just the ones that last."
1: Go on -> 247

[246]
"Both," said Talune. "Like most people. Like me, when I hide the last apple." Her friend laughed.
1: Go on -> 247

[247] image=story_forest_mist sound=story_thunder
Thunder rolled over the hills, coming their way. The air smelled of metal, and the grass lay flat in the wind.
1: Go on -> 248

[248] image=story_storm sound=story_rain mute
The storm came all at once. Rain fell in cold sheets, and the wind tried to tear the lantern from Talune's hands.
1: Hold on! -> 249

[249]
"We need shelter!" shouted her friend. On the map there was a cave close by, under the hill. Or they could push on.
1: The cave -> 250
2: Push on -> 254

[250] image=story_storm sound=story_footsteps
They ran for the hill, slipping in the mud. The fox cub ran ahead and disappeared into a dark hole in the rock.
1: Go on -> 251

[251] image=story_cave
The hole was the mouth of a cave. They tumbled in just as the rain turned to hail, wet to the knees but no further.
1: Go on -> 252

[252] image=story_storm sound=story_thunder
From the cave mouth they watched the storm walk over the hills. Lightning struck a lone tree, and it burst into white flame where they would have been.
1: Go on -> 253

[253] image=story_cave
"We were lucky," said her friend, very quietly. The fox cub sat in the dry sand at the mouth of the cave, looking very pleased with itself.
1: Go on -> 262

[254] image=story_storm sound=story_thunder
They pushed on into the storm, heads down. Lightning struck a tree on the hill, and it burst into white flame.
1: Go on -> 255

[255]
"This is madness!" shouted her friend. The wind took the words away. The lantern's flame lay almost flat.
1: Go on -> 256

[256] shake=257 mute
The flame is drowning in the rain! Shake the lantern to keep it alive!
1: Shake the lantern

[257] image=story_lantern sound=story_magic
The flame shook off the rain like a dog, and flared up again. But Talune knew it could not do that forever.
1: Go on -> 258

[258] image=story_storm
She remembered the witch's bottle of rain. "Light gets thirsty too." But this was too much rain, not too little.
1: Go on -> 259

[259] uses=pet
The fox cub barked and ran toward the hill. "Your fox $ has found something!" shouted her friend. "Follow!"
1: Go on -> 260

[260] sound=story_footsteps
They ran after the fox, through mud and over stones, until a dark opening appeared in the side of the hill.
1: Go on -> 261

[261] wait=8->262
They fell inside, out of breath and soaked to the bone. Behind them the storm roared like an animal.
1: Go on -> 262

[262] image=story_cave sound=story_splash
The cave was dry and smelled of stone. Somewhere deep inside, water dripped, slow as a clock.
1: Go on -> 263

[263]
Talune lifted the lantern. The walls sparkled. Crystals grew from the rock everywhere, pink and blue and gold.
1: Go on -> 264

[264] uses=name
"It's beautiful," said her companion $, wringing water from a sleeve. "Like being inside a geode."
1: Go on -> 265

[265]
The crystals took the lantern's light and gave it back, a hundred times brighter. The cave glowed like noon.
1: Go on -> 266

[266] image=story_lantern sound=story_chime
The flame in the lantern grew and grew. It seemed to drink the light from the crystals, and it was happy.
1: Go on -> 267

[267] image=story_cave
"Let's rest here until the storm is over," said Talune. They made a bed of their coats on a flat stone.
1: Go on -> 268

[268] wait=9->269
The fox cub curled up between them. Outside, the rain went on and on. Inside, the crystals hummed softly.
1: Go on -> 269

[269] sound=story_footsteps
Talune woke. Something was walking in the deep part of the cave: slow, soft steps, and a faint blue light.
1: Wake your friend -> 270
2: Go and look alone -> 272

[270] uses=name
"Wake up, my friend $," whispered Talune. "Something is there." Her friend sat up at once, wide awake.
1: Go on -> 271

[271]
They took the lantern and went deeper together, the fox cub trotting between them with its ears up.
1: Go on -> 274

[272]
Talune took the lantern and went alone. But after ten steps the fox cub was beside her, and after twenty, her friend.
1: Go on -> 273

[273]
"You always do this," her friend whispered crossly. "You always go alone." "Sorry," Talune whispered back.
1: Go on -> 274

[274] image=story_cave_lake sound=story_chime
In the deepest part of the cave, by an underground lake, stood a ghost woman with a ghost lantern.
1: Go on -> 275

[275]
Her lantern had no flame, only a cold blue glow. She was looking into the water, as if searching for something.
1: Speak to her -> 276
2: Watch her -> 277

[276]
"Hello," said Talune. The ghost woman turned. Her face was kind and thin, and very, very sad.
1: Go on -> 278

[277]
They watched her for a long time. She did not move, only looked into the water. At last she turned to them.
1: Go on -> 278

[278]
"A true flame," said the ghost woman. "I have not seen one since the winter I was lost. Is it snowing outside?"
1: It's raining -> 279

[279]
"It is raining," said Talune. "It has been autumn for many years now. The light is gone. Vuzeza took it."
1: Go on -> 280

[280] advert
The ghost woman closed her eyes. "Vuzeza," she whispered. "My little boy. What has he done?"
1: Go on -> 281

[281] uses=name
Talune and her friend $ looked at each other. This was Vuzeza's mother, the keeper who never came back.
1: Go on -> 282

[282]
"I was looking for a lost child in the snow," she said. "I found the child, but lost myself. I fell into this lake."
1: Go on -> 283

[283]
"The cold took my flame. Since then I have waited here. I did not know how long. I did not know about him."
1: Go on -> 284

[284] image=story_lantern
"He is afraid of the dark," said Talune. "Because you never came home. He built a wall to keep the light."
1: Go on -> 285

[285] image=story_cave_lake
The ghost woman wept, and her tears fell into the lake without a sound. "Will you give him a message?"
1: Yes -> 286
2: Come with us -> 287

[286]
"Tell him I did not leave him," she said. "Tell him I was always coming home. The dark only made me late."
1: Go on -> 289

[287]
"I cannot," she said. "A ghost belongs where it was lost. But you can take this." She held out her cold lantern.
1: Go on -> 288

[288]
"Tell him I did not leave him. I was always coming home. The dark only made me late." Talune took the lantern.
1: Go on -> 292

[289]
She held out her lantern, with its cold blue glow. "And give him this. He will know it." Talune took it gently.
1: Go on -> 290

[290] image=story_two_lanterns sound=story_magic
When the two lanterns touched, the blue glow and the amber flame mixed, and for a moment the cave was warm.
1: Go on -> 291

[291] image=story_cave_lake
The ghost woman smiled. It was the first time, and it changed her face completely. Then she faded into the lake.
1: Go on -> 294

[292] image=story_cave_lake sound=story_splash
The ghost woman walked with them along the lake, as far as a ghost can go. At the water's edge she smiled for the first time, and faded like breath on glass.
1: Go on -> 293

[293] uses=pet
The lake rippled once and was still. The fox cub licked Talune's hand, and she held her fox $ close. "Let's go. We have a message to carry now."
1: Go on -> 294

[294] image=story_cave sound=story_footsteps
They found the way out at the other end of the cave, where a narrow crack led up toward grey light.
1: Go on -> 295

[295]
The crack was tight. Talune had to hold the lanterns above her head and wriggle through sideways.
1: Go on -> 296

[296] uses=name
Her friend $ got stuck halfway. "I ate too much of the witch's soup," came a muffled voice.
1: Pull -> 297
2: Push -> 298

[297]
Talune pulled. Her friend came free all at once, and they both fell out onto the wet grass, laughing.
1: Go on -> 299

[298]
The fox cub pushed from behind with its small head. Her friend came free with a pop, like a cork from a bottle.
1: Go on -> 299

[299] image=story_forest_mist sound=story_wind
The storm had passed. The sky was grey and wet, and the hills steamed in the cool air.
1: Go on -> 300

[300] image=story_map
On the map the tower was two days away, beyond a deep gorge. Only one bridge crossed the gorge: a rope bridge.
1: Go on -> 301

[301] image=story_forest_path sound=story_footsteps
They walked all day over wet hills. The fox cub chased grasshoppers, and Talune's friend sang a walking song.
1: Sing along -> 302
2: Just listen -> 303

[302]
Talune sang along, badly. Her friend sang louder to cover it. The fox cub howled along with both of them.
1: Go on -> 304

[303]
Talune just listened. The song was about a baker who baked a loaf so big it became a hill. It made her smile.
1: Go on -> 304

[304] image=story_forest_mist
In the evening they camped on a ridge. Talune set both lanterns side by side, the amber and the blue.
1: Go on -> 305

[305] image=story_two_lanterns sound=story_chime
The blue glow had grown a little. It leaned toward the amber flame as if they were talking quietly.
1: Go on -> 306

[306] uses=name
"Do you think he will listen?" asked her friend $. "Vuzeza? After all these years?"
1: He will -> 307
2: I don't know -> 308

[307]
"He will," said Talune. "Everyone listens to their mother. Even after a hundred years. Even grown-up wizards."
1: Go on -> 309

[308]
"I don't know," said Talune. "But I know I would want to hear it. If it were me at that window."
1: Go on -> 309

[309] wait=9->310
They watched the lanterns until they fell asleep. The fox cub stayed awake, guarding them, its eyes two sparks.
1: Go on -> 310

[310] image=story_forest_mist sound=story_birds
In the grey morning they went on. Before noon they heard a deep roaring sound, like wind in a chimney.
1: Go on -> 311

[311] image=story_bridge sound=story_wind
It was the gorge. It cut across the land like a wound, and far below, in the fog, a river roared.
1: Go on -> 312

[312]
Across it hung a rope bridge, old and grey. Half of its planks were missing. It swayed in the wind.
1: Cross it -> 313
2: Look for another way -> 315

[313] uses=name
"I'll go first," said her friend $. "I'm heavier. If it holds me, it will hold you." Talune did not like it.
1: Let your friend go -> 317
2: Go first yourself -> 318

[314] image=jail
"Please, no more shouting," whispered the voice. "Come to the wall. Low down, by the floor. There is a crack."
1: Go on -> 470

[315] image=story_bridge sound=story_footsteps
They walked along the edge for an hour. There was no other bridge, only the gorge, and the wind, and the fog.
1: Go on -> 316

[316]
"There is no other way," said Talune at last. "There is always only the hard one." They went back to the bridge.
1: Go on -> 313

[317] sound=story_creak
Her friend stepped onto the bridge. It groaned, but it held. Step by step, her friend crossed the first half.
1: Go on -> 319

[318] sound=story_creak
"No," said Talune. "I have the lanterns. The light goes first." She stepped onto the bridge, and it groaned.
1: Go on -> 321

[319] sound=story_thunder mute
In the middle a plank snapped. Her friend fell, and caught a rope, and hung over the fog, kicking.
1: Help! -> 320

[320]
Talune ran out onto the bridge without thinking. She grabbed her friend's arm. The bridge swung wildly.
1: Go on -> 323

[321] sound=story_heartbeat
Talune walked slowly. The bridge swayed. Far below, the river roared. In the middle, a plank snapped under her foot.
1: Go on -> 322

[322]
She fell to her knees. The lanterns swung out over the fog. Her friend ran onto the bridge and caught her coat.
1: Go on -> 323

[323] shake=324 mute
The bridge is swinging! The ropes are fraying! Shake to climb, quickly, before they break!
1: Climb!

[324] image=story_bridge sound=story_creak
They climbed together, hand over hand, the fox cub running ahead. They fell onto the far side just as a rope snapped.
1: Go on -> 325

[325] sound=story_splash
Behind them the old bridge fell into the gorge, slowly, like a sigh. There was no way back now.
1: Go on -> 326

[326] uses=name
They lay in the grass, shaking. "You saved me, dear $," said Talune. "We saved each other," said her friend.
1: Go on -> 327

[327] image=story_two_lanterns
Talune checked the lanterns. Both were still burning, the amber and the blue. She let out a long breath.
1: Go on -> 328

[328] uses=pet
The fox cub was sitting calmly on a rock, cleaning a paw, as if nothing had happened. "Show-off," Talune told her fox $.
1: Go on -> 329

[329] image=story_grey_land sound=story_wind
Beyond the gorge the land was strange. The trees were black and leafless, and the grass was grey as ash.
1: Go on -> 330

[330]
"This is where the light was taken first," said Talune. "Look. Nothing grows. Nothing has grown for years."
1: Go on -> 331

[331]
She knelt and held the lantern close to the ground. Under its light one grey blade of grass turned slowly green.
1: Go on -> 332

[332] uses=name
"Did you see that?" whispered her friend $. Talune nodded. Her heart beat fast, but not from fear this time.
1: Go on -> 333

[333] sound=story_footsteps
They walked on. Wherever the lantern light fell, a little green came back: a leaf, a flower, a small mushroom.
1: Go on -> 334

[334] image=story_grey_land
Behind them they left a path of green through the grey land, like a river through a desert.
1: Go on -> 335

[335] wait=7->336
Talune looked back at it for a long time. Then she looked at the flame. It was smaller again. Tired.
1: Go on -> 336

[336] image=story_lantern
"It is giving itself away," she whispered. "Every leaf costs it a little." Her friend put a hand on her arm.
1: Hide the light -> 337
2: Let it give -> 338

[337]
Talune covered the lantern with her scarf. The green path stopped. Under the wool the flame grew a little stronger. It felt wrong, but she kept it covered.
1: Go on -> 339

[338]
Talune let the light fall where it wanted. "Grandmother said light is for sharing," she said. "Not for keeping."
1: Go on -> 340

[339] image=story_grey_night sound=story_footsteps
They crossed the grey land in the dark, and nothing grew behind them. "We need it strong for the wall," said Talune. Her friend did not answer.
1: Go on -> 341

[340] image=story_lantern sound=story_magic advert
She opened the witch's bottle of rain and let three drops fall on the flame. It hissed, and drank, and brightened.
1: Go on -> 343

[341] image=story_tower_ruins sound=story_wind
On the second day they saw the tower. It stood on a hill of grey rock, broken at the top, like a snapped candle.
1: Go on -> 342

[342] image=story_tower_ruins
Dead ivy covered its walls, and ravens watched from the bare trees as they climbed the hill. "I hope there are stairs, not ladders," said her friend. "I hate ladders."
1: Go on -> 345

[343] image=story_tower_ruins uses=name
On the second day the green path led them to a broken tower on a hill, its trees full of ravens. "Charming," said her oldest friend $. "I hope there are stairs. I hate ladders."
1: Go on -> 344

[344] sound=story_footsteps
They climbed the hill. The path was steep and covered in loose stones, and the ravens watched every step.
1: Go on -> 345

[345]
Halfway up, one of the ravens flew down and landed on a rock in front of them. It had only one eye.
1: Greet it -> 346
2: Shoo it away -> 348

[346]
"Good day," said Talune. The raven looked at her with its one eye. "No day is good without a sun," it croaked.
1: Go on -> 347

[347]
"Then help me bring it back," said Talune. The raven tilted its head. "The tower is guarded, little keeper."
1: Go on -> 350

[348]
"Shoo!" said her friend, waving. The raven did not move. "Rude," it croaked. "The tower is guarded, you know."
1: Go on -> 349

[349]
"By what?" asked Talune. The raven laughed, a horrible scraping laugh. "By a blade that forgot its hand. Remind it, if you can." Then it flew back to its tree.
1: Go on -> 353

[350]
"By what?" asked Talune. "By a blade that forgot its hand," said the raven. "It will not let you pass."
1: Go on -> 351

[351]
"Unless," the raven added, "you can remind it." And it flew back to its tree before she could ask what it meant.
1: Go on -> 352

[352] image=story_tower_ruins sound=story_door
At the top the one-eyed raven was waiting on the tower door, black oak taller than three men. It pecked the wood once, and the door swung open on dust and old candles.
1: Step inside -> 355

[353] image=story_tower_ruins sound=story_wind
The ravens had not forgotten the rudeness. They rose from the trees and followed them up the rest of the hill, croaking and pulling at hoods and hair.
1: Go on -> 354

[354] sound=story_creak
The tower door was black oak, taller than three men, and it did not open to a knock. They pushed together, and it groaned open just as the ravens came down.
1: Step inside -> 355

[355] image=story_tower_stairs
A spiral stair went up into the dark. The steps were worn in the middle by the feet of many keepers.
1: Go on -> 356

[356]
On the wall hung paintings of the old lantern-keepers, their faces faded, their lanterns painted in real gold.
1: Look at the paintings -> 357
2: Climb -> 360

[357] image=story_lantern
Talune held up the lantern. One painting showed a young woman with a kind, thin face. Talune knew that face.
1: Go on -> 358

[358] uses=name
"It's her," whispered her friend $. "The ghost from the lake. Vuzeza's mother." Under it was a name, scratched out.
1: Go on -> 359

[359] image=story_tower_stairs
Someone had scratched the name out with a knife, very carefully, many years ago. Talune touched the scratches.
1: Go on -> 360

[360] sound=story_footsteps
They began to climb. The stair went round and round. After a hundred steps, Talune stopped counting.
1: Go on -> 361

[361]
Every few turns there was a window. Through the windows they saw the grey land, and far behind it, the gorge.
1: Go on -> 362

[362] uses=pet
The fox cub climbed ahead, never tired. Sometimes it waited on a step above and looked back, and Talune called up to her fox $: "Coming!"
1: Go on -> 363

[363] image=story_tower_stairs sound=story_creak
Halfway up the stair was broken. A gap of four steps lay open to the dark below.
1: Jump -> 364
2: Look for a way around -> 365

[364]
Talune jumped. She landed on the far step with the lanterns swinging, and her friend jumped after her.
1: Go on -> 367

[365]
In the wall by the gap was a narrow ledge. They edged along it, backs to the stone, not looking down.
1: Go on -> 366

[366] uses=name
"I said I hate ladders," muttered her friend $. "I did not know there was something worse than ladders."
1: Go on -> 367

[367] image=story_tower_stairs
They climbed on. The air grew colder, and from above came a thin, high sound, like a knife on a stone.
1: Go on -> 368

[368] sound=story_heartbeat mute
Talune's hands were shaking. The flame in the lantern had gone small and still, listening.
1: Go on -> 369

[369] wait=8->370
They stopped to breathe. Above them, the sound stopped too. Then it began again, louder.
1: Go on -> 370

[370] image=story_tower_room sound=story_footsteps
At last the stair ended at a round room with a hundred windows. Moonlight fell in through all of them.
1: Go on -> 371

[371]
In the middle of the room, a sword floated in the air. It had no hand to hold it. It was wrapped in blue light.
1: Go on -> 372

[372]
The sword turned slowly toward them. Its blue light flickered like a cold flame, and the high sound filled the room.
1: Go on -> 373

[373] uses=name
"The blade that forgot its hand," whispered her friend $. "The raven said we must remind it."
1: Go on -> 374

[374] image=story_lantern
Talune thought. A sword without a hand. A keeper's tower. The sword of a keeper who never came back?
1: Go on -> 375

[375] image=story_tower_room
She held up the blue lantern, the ghost woman's lantern. The sword stopped turning. Its light trembled.
1: Go on -> 376

[376]
For a moment it seemed to remember. Then it turned away from the blue light and hummed louder than ever.
1: Go on -> 377

[377]
"It remembers her," said Talune, "but it does not remember how to stop." The sword rose higher.
1: Go on -> 378

[378] sound=story_wind
Wind blew through the hundred windows. The moonlight flickered. The sword pointed at Talune's heart.
1: Go on -> 379

[379] sound=story_heartbeat mute
"What now?" whispered her friend. Talune did not know. She set both lanterns down on the floor, slowly.
1: Go on -> 380

[380]
"We are not here to hurt you," she told the sword. "We are only passing through. To the Stair of Stars."
1: Go on -> 381

[381]
The sword did not answer. Swords do not. But it did not attack. It hung in the air and hummed.
1: Go on -> 382

[382] uses=pet
The fox cub walked slowly to the middle of the room and sat down under the sword. Talune hissed at her fox $ to come back.
1: Go on -> 383

[383]
The fox did not come back. It looked up at the sword and yawned, as if swords were a little boring.
1: Go on -> 384

[384]
The sword's hum changed. It dipped, just slightly, toward the fox. It looked almost curious.
1: Go on -> 385

[385] uses=name
"I think it is lonely," said her companion $. "Like the owl. Like the ghosts. Like everyone in the dark."
1: Go on -> 386

[386] image=story_tower_room sound=story_wind
Behind the sword, a second stair went up, made of pale stone that glittered: the Stair of Stars.
1: Go on -> 387

[387]
"Let us pass," said Talune softly, "and I promise the light will come back to this tower." The sword was still.
1: Go on -> 388

[388]
Then the blue light flared. The sword rose, and spun, and the high sound became a scream.
1: Go on -> 389

[389] image=story_tower_room sound=story_thunder mute
"It is not lonely," said Talune. "It is afraid. Vuzeza's fear is in it." The sword came down like lightning.
1: Go on -> 390

[390]
Talune jumped aside. The blade struck the floor where she had been, and sparks flew like hail.
1: Go on -> 391

[391] uses=name
Her friend $ threw a stone from the broken stair. It rang against the blade, and the sword turned, furious.
1: Go on -> 392

[392] image=story_lantern sound=story_magic
"Hit it with the light!" shouted her friend. "Like in the witch's garden!" Talune grabbed the amber lantern.
1: Go on -> 393

[393]
The amber blade of light grew again from the lantern, humming. This time Talune was not afraid of it.
1: Go on -> 394

[394] image=story_tower_room
The sword of blue and the blade of amber faced each other in the moonlight. The tower held its breath.
1: Go on -> 395

[395] image=story_tower_room sound=story_heartbeat
This was the moment. The sword spirit rose to the ceiling, high among the hundred windows, and turned toward her.
1: Stand firm -> 396
2: Call your friends -> 397

[396]
Talune stood firm. Her knees shook, but her feet did not move. The lantern glowed in her fist.
1: Go on -> 398

[397] uses=pet
"Stay close!" called Talune. Her fox $ ran to her side, and her friend stood behind her.
1: Go on -> 398

[398] wait=7->399
The blue light filled the room. It was so bright that the moonlight looked grey.
1: Go on -> 399

[399] sound=story_wind
"Here it comes," said Talune. The second part of the journey ended in a flash of blue.
1: Go on -> 400
